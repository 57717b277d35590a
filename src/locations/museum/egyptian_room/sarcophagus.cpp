/*
 * Slides a lid between two local places and ties it to the mummy's animation in a loop. The
 * animation's end calls MovingAnimation, which turns `isOpened` and restarts Slide; the end of a
 * closing slide raises OnClosing, which stops and resets the animation. `isOpened` names the place
 * the lid is heading for, so Target and WhenSaving can settle an unfinished slide from it alone.
 */
#include "locations/museum/egyptian_room/sarcophagus.hpp"

#include <algorithm>

#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCMuseumSarcophag::WhenStarted() {
    controller.Attach(this, openCloseSound, {.spatialBlend = 1});
    // A lid is saved only at one of its two places.
    closedPlace = GetTransform().LocalPosition();
    if (isOpened) {
        // An open lid stands `distance` left of its shut place, so the shut place is worked back:
        // at x 4 with `distance` 1 it is 5.
        closedPlace.x += distance;
        untouchable = Hold(Ref<Engine::Collider2D>(Get<Engine::BoxCollider2D>()));
    }
}

Vec3 MWCMuseumSarcophag::Target() const {
    return isOpened ? Vec3{closedPlace.x - distance, closedPlace.y, closedPlace.z} : closedPlace;
}

void MWCMuseumSarcophag::MovingAnimation() {
    controller.Play();
    // Turned before the routine starts, since Slide and Target read it to know the direction.
    isOpened = !isOpened;
    sliding.Restart(this, Slide());
}

Routine MWCMuseumSarcophag::Slide() {
    untouchable = Hold(Ref<Engine::Collider2D>(Get<Engine::BoxCollider2D>()));
    const float endTime = Engine::Time() + SlideTime;
    if (isOpened)
        OnOpening.Raise(Ref<MWBehaviour>(this));
    Engine::Transform& lid = GetTransform();
    // Starting from where the lid is now keeps a slide turned back half way from jumping.
    const Vec3 start = lid.LocalPosition();
    const Vec3 target = Target();
    while (Engine::Time() < endTime) {
        // The share of the time gone by: with half a second of the two left, 1 - 0.5 / 2 = 0.75.
        const float t = std::clamp(1 - (endTime - Engine::Time()) / SlideTime, 0.f, 1.f);
        lid.SetLocalPosition(start + (target - start) * t);
        co_await NextFrame();
    }
    // The loop ends without a step at exactly 1, so the last stretch is made up here.
    lid.SetLocalPosition(target);
    if (!isOpened)
        Shut();
}

void MWCMuseumSarcophag::Shut() {
    OnClosing.Raise(Ref<MWBehaviour>(this));
    if (!isOpened)
        untouchable = {};
}

// A lid caught sliding is saved at the place it was sliding to.
void MWCMuseumSarcophag::WhenSaving() {
    if (!sliding.IsRunning())
        return;
    // A stopped routine does not reach its own ending, so the placing and the shutting are done
    // here instead.
    sliding.Stop();
    GetTransform().SetLocalPosition(Target());
    if (!isOpened)
        Shut();
}

void MWCMuseumMummySkeletonController::WhenStarted() {
    if (sarDoor)
        sarDoor->OnClosing.Add<&MWCMuseumMummySkeletonController::LidShut>(this);
    if (skeletonOrMummy)
        skeletonOrMummy->onEndAnimReached.Add<&MWCMuseumMummySkeletonController::DanceEnded>(this);
}

void MWCMuseumMummySkeletonController::DanceEnded() {
    if (sarDoor)
        sarDoor->MovingAnimation();
}

void MWCMuseumMummySkeletonController::LidShut() {
    if (!skeletonOrMummy)
        return;
    skeletonOrMummy->StopAnimation(true);
    skeletonOrMummy->ResetAnimation(true);
    skeletonOrMummy->StopAnimation(true);
}

MW_COMPONENT(MWCMuseumSarcophag, MWInteractive, distance, isOpened, openCloseSound);
MW_COMPONENT(MWCMuseumMummySkeletonController, MWBehaviour, skeletonOrMummy, sarDoor);

} // namespace Mirrowen::Locations
