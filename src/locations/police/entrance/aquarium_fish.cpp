/*
 * Keeps a fish swimming by two moves that call each other: each one ends by starting the opposite
 * one by name. The x scale both turns the picture and remembers the direction, which lets SwimOn
 * pick up the right move at start and after a tap changes the speed.
 */
#include "locations/police/entrance/aquarium_fish.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

void MWCPoliceFish::WhenStarted() {
    if (clickable)
        clickable->OnPointerDown.Add<&MWCPoliceFish::Pressed>(this);
    SwimOn();
}

// A fish turned round (its x scale not 1) is on its way right.
void MWCPoliceFish::SwimOn() {
    if (GetTransform().LocalScale().x != 1)
        FishRight();
    else
        FishLeft();
}

void MWCPoliceFish::FishLeft() {
    GetTransform().SetLocalScale({1, 1, 1});
    // Only x is moved, so the zeros given for y and z do not shift the fish.
    Tween::Move(Owner(), {LEFT_END, 0, 0})
        .Local()
        .Axes(Engine::Axes::X)
        .Speed(speed)
        .Ease(Engine::Ease::InSine)
        .OnComplete(Owner(), "FishRight");
}

void MWCPoliceFish::FishRight() {
    GetTransform().SetLocalScale({-1, 1, 1});
    Tween::Move(Owner(), {RIGHT_END, 0, 0})
        .Local()
        .Axes(Engine::Axes::X)
        .Speed(speed)
        .Ease(Engine::Ease::InSine)
        .OnComplete(Owner(), "FishLeft");
}

void MWCPoliceFish::Pressed() {
    speed = fast ? slowSpeed : fastSpeed;
    fast = !fast;
    // A move takes its speed when it is made, so a new one is started towards the same end.
    SwimOn();
}

MW_REGISTER(MWCPoliceFish, MWBehaviour) {
    using M = MWCPoliceFish;
    // These names must match the strings given to OnComplete, or the fish has no way to turn
    // round.
    type.Operation<&M::FishLeft>("FishLeft");
    type.Operation<&M::FishRight>("FishRight");
    MW_FIELDS(M, clickable, slowSpeed, fastSpeed, fast);
}

} // namespace Mirrowen::Locations
