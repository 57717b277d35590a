/*
 * Walks the snail between its starting x and one moveAmount to the right, with isOn telling which
 * end it is heading for or resting at. A tap starts the sound, the turn, the wake-up animation and
 * the tween together; the tween's completion stops the sound and puts the snail to sleep.
 */
#include "locations/beach/underwater/snail.hpp"

#include "engine/animation/animator.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCSnail::WhenStarted() {
    anim = Get<Engine::Animator>();
    const Vec3 at = GetTransform().LocalPosition();
    defaultPosition = {at.x, at.y};
    targetPosition = {at.x + moveAmount, at.y};
    ac.Attach(this, crawlingSound, {.loop = true, .spatialBlend = 1});
}

void MWCSnail::HandleClick() {
    isOn = !isOn;
    PlayOnce(*this, tapSound, {.at = this});
    ac.SetPlaying(true);
    GetTransform().SetLocalScale({isOn ? -1.f : 1.f, 1, 1});
    if (anim)
        anim->Play("snail_wake_up");
    MoveAnimation(isOn ? targetPosition : defaultPosition);
}

void MWCSnail::MoveAnimation(Vec2 to) {
    // The tween is set by speed, not duration: the default moveAmount of 1 at 0.25 a second takes
    // 4 seconds.
    Engine::Tween::Move(Owner(), {to.x, 0, 0})
        .Local()
        .Axes(Engine::Axes::X)
        .Speed(CRAWL_SPEED)
        .Ease(Engine::Ease::Linear)
        .OnComplete([this] { StopAnimation(); });
}

void MWCSnail::StopAnimation() {
    ac.Stop();
    if (anim)
        anim->Play("snail_sleep");
}

MW_COMPONENT(MWCSnail, MWInteractive, moveAmount, tapSound, crawlingSound);

} // namespace Mirrowen::Locations
