/*
 * Keeps a plane crossing in an endless cycle: Fly parks it at one end and waits, StartFlight moves
 * it over, and the end of that move restarts Fly. The field left flips with each placement, so the
 * crossings alternate in direction.
 */
#include "locations/beach/beach/plane.hpp"

#include "engine/math/random.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

void MWCBeachPlane::WhenStarted() {
    anim = Get<Extensions::MWEObjectAnimation>();
    flight.Restart(this, Fly());
}

Routine MWCBeachPlane::Fly() {
    crossing = false;
    SetPositions();
    if (anim)
        anim->StopAnimation(true);
    // With both times at 0 the pause is still anything from 0 to 1 second.
    co_await Seconds(Engine::GameRandom().Range(startTime, endTime + 1));
    if (anim)
        anim->PlayTheAnimation();
    StartFlight();
}

// Sets endPosition, which StartFlight reads later. left is flipped at once, so during a flight it
// already tells where the next crossing starts.
void MWCBeachPlane::SetPositions() {
    Engine::Transform& t = Owner().GetTransform();
    if (left) {
        t.SetLocalScale({-1, 1, 1});
        t.SetLocalPosition({leftPosition.x, leftPosition.y, 0});
        endPosition = rightPosition.x;
    } else {
        t.SetLocalScale({1, 1, 1});
        t.SetLocalPosition({rightPosition.x, rightPosition.y, 0});
        endPosition = leftPosition.x;
    }
    left = !left;
}

void MWCBeachPlane::StartFlight() {
    crossing = true;
    PlayOnce(*this, planeSound, {.volume = volume, .delay = 0.5f, .at = this});
    // Only x moves, and by speed: 20 units at speed 2 take 10 seconds.
    Tween::Move(Owner(), {endPosition, 0, 0})
        .Local()
        .Axes(Engine::Axes::X)
        .Speed(speed)
        .Ease(Engine::Ease::Linear)
        .OnComplete([this] { flight.Restart(this, Fly()); });
}

void MWCBeachPlane::SetLeftPosition() {
    const Vec3 p = Owner().GetTransform().LocalPosition();
    leftPosition = {p.x, p.y};
}

void MWCBeachPlane::SetRightPosition() {
    const Vec3 p = Owner().GetTransform().LocalPosition();
    rightPosition = {p.x, p.y};
}

MW_REGISTER(MWCBeachPlane, Engine::Behaviour) {
    MW_FIELDS(MWCBeachPlane, left, speed, startTime, endTime, leftPosition, rightPosition, planeSound, volume)
    type.Operation<&MWCBeachPlane::SetLeftPosition>("SetLeftPosition");
    type.Operation<&MWCBeachPlane::SetRightPosition>("SetRightPosition");
}

} // namespace Mirrowen::Locations
