/*
 * Moves the crab between two fixed points, both worked out once at the start. Each tap flips isOn,
 * which picks the animation and the end to run to, and the tween's completion returns the animator
 * to its default state.
 */
#include "locations/beach/underwater/crab.hpp"

#include "engine/animation/animator.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCCrab::WhenStarted() {
    anim = Get<Engine::Animator>();
    const Vec3 at = GetTransform().LocalPosition();
    defaultPosition = {at.x, at.y};
    // At x 5 with the default moveAmount of 2, the crab runs between 5 and 3.
    targetPosition = {at.x - moveAmount, at.y};
}

void MWCCrab::HandleClick() {
    isOn = !isOn;
    PlayOnce(*this, sound, {.at = this});
    if (anim)
        anim->Play(isOn ? "crab_left" : "crab_right");
    MoveAnimation(isOn ? targetPosition : defaultPosition);
}

// Sideways only: the crab keeps to the floor.
void MWCCrab::MoveAnimation(Vec2 to) {
    Engine::Tween::Move(Owner(), {to.x, 0, 0}, SCUTTLE_TIME)
        .Local()
        .Axes(Engine::Axes::X)
        .Ease(Engine::Ease::Linear)
        .OnComplete([this] { StopAnimation(); });
}

void MWCCrab::StopAnimation() {
    if (anim)
        anim->Play("default");
}

MW_COMPONENT(MWCCrab, MWInteractive, moveAmount, sound);

} // namespace Mirrowen::Locations
