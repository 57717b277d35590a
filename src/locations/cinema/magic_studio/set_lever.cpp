/*
 * Swaps two sets of scenery by moving them between the origin and a parking place, so neither is
 * switched off. A pull flips yellowRoomActive at once and leaves the move and the clean-up to
 * timers kept in steps; start and load place the sets from the same flag. The gift class at the
 * end uses the lever's flag, move and event to bring the dark set back.
 */
#include "locations/cinema/magic_studio/set_lever.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "features/rewards/daily_calendar.hpp"

namespace Mirrowen::Locations {

namespace {

void Place(const Ref<Engine::SceneObject>& part, Vec3 at) {
    if (part)
        part->GetTransform().SetLocalPosition(at);
}

} // namespace

void MWCCinemaChangeScene::WhenStarted() {
    // canChange is a registered field while the timer that frees the lever is not, so a start sets
    // it true again.
    canChange = true;
    // On the very first start the yellow parts are parked at once, without waiting for Begin at
    // the end of the frame.
    if (!secondStart) {
        secondStart = true;
        Place(yellowStatic, Parked);
        Place(yellowDynamic, Parked);
    }
    begin.Restart(this, Begin());
}

Routine MWCCinemaChangeScene::Begin() {
    co_await Engine::EndOfFrame();
    animator = Get<Engine::Animator>();
    if (bubble1)
        ps1 = bubble1->ParticleSystem();
    if (bubble2)
        ps2 = bubble2->ParticleSystem();
    if (animator)
        animator->Play(yellowRoomActive ? "Open" : "Close");
    Show(yellowRoomActive);
}

// The two sets trade places: with yellow true, the dark parts go to (1600, 1600, 0) and the yellow
// ones to the local origin. Calling it again with the same value changes nothing.
void MWCCinemaChangeScene::Show(bool yellow) {
    const Vec3 dark = yellow ? Parked : Vec3{0, 0, 0};
    const Vec3 light = yellow ? Vec3{0, 0, 0} : Parked;
    Place(darkStatic, dark);
    Place(darkDynamic, dark);
    Place(yellowStatic, light);
    Place(yellowDynamic, light);
}

void MWCCinemaChangeScene::darkEnable() {
    Show(false);
}
void MWCCinemaChangeScene::yellowEnable() {
    Show(true);
}

void MWCCinemaChangeScene::ChangeScene() {
    for (const Ref<Engine::ParticleSystem>& ps : {ps1, ps2})
        if (ps) {
            ps->Pause();
            ps->Clear();
        }
    // While a change is running, a pull gets no further than this, so the flag cannot flip twice
    // within one change.
    if (!canChange)
        return;
    if (clickableFixer)
        clickableFixer->SetActive(true);
    // Timeline of a pull, in seconds: at 0 the lever sound, the change sound and the animation; at
    // 1.5 the sets move; at 1.7 the change sound again; at 2.7 the fixer goes off; at 3 the lever
    // is free.
    steps.push_back(After(*this, 2.7f, &MWCCinemaChangeScene::DisableClickableFixer));
    PlayOnce(*this, leverSound);
    PlaySound();
    steps.push_back(After(*this, 3, &MWCCinemaChangeScene::enableLever));
    steps.push_back(After(*this, 1.7f, &MWCCinemaChangeScene::PlaySound));
    canChange = false;
    yellowRoomActive = !yellowRoomActive;
    if (animator)
        animator->Play(yellowRoomActive ? "Open" : "Close");
    // Listeners hear of the change 1.5 seconds before the sets move; they can read the new choice
    // from yellowRoomActive, but not from where the parts stand.
    OnSceneChanged.Raise();
    // The flag has already flipped, so this picks the set being changed to.
    steps.push_back(
        After(*this, 1.5f, yellowRoomActive ? &MWCCinemaChangeScene::yellowEnable : &MWCCinemaChangeScene::darkEnable));
}

void MWCCinemaChangeScene::DisableClickableFixer() {
    if (clickableFixer)
        clickableFixer->SetActive(false);
}

void MWCCinemaChangeScene::enableLever() {
    canChange = true;
}

void MWCCinemaChangeScene::PlaySound() {
    PlayOnce(*this, sceneChangeSound, {.at = this});
}

void MWCCinemaChangeScene::CancelSteps() {
    for (TimedCall& step : steps)
        step.Cancel();
    steps.clear();
}

// With the timers cancelled, enableLever would not come, so the lever is freed here by hand.
void MWCCinemaChangeScene::WhenSaving() {
    CancelSteps();
    canChange = true;
}

void MWCCinemaChangeScene::WhenLoaded() {
    // The timer that would have switched the fixer off is not a registered field, so a new one is
    // started on load.
    steps.push_back(After(*this, 1.5f, &MWCCinemaChangeScene::DisableClickableFixer));
    if (yellowRoomActive) {
        // The order differs by set: listeners run after the yellow set is in place, but before the
        // dark one is moved in.
        yellowEnable();
        OnSceneChanged.Raise();
    } else {
        OnSceneChanged.Raise();
        darkEnable();
    }
}

MW_REGISTER(MWCCinemaChangeScene, Core::MWInteractive) {
    MW_FIELDS(MWCCinemaChangeScene, darkStatic, darkDynamic, yellowStatic, yellowDynamic, leverSound, sceneChangeSound,
              bubble1, bubble2, clickableFixer, yellowRoomActive, canChange, secondStart);
    type.Event<&MWCCinemaChangeScene::OnSceneChanged>("OnSceneChanged");
    type.Operation<&MWCCinemaChangeScene::darkEnable>("darkEnable");
    type.Operation<&MWCCinemaChangeScene::yellowEnable>("yellowEnable");
    type.Operation<&MWCCinemaChangeScene::ChangeScene>("ChangeScene");
    type.Operation<&MWCCinemaChangeScene::DisableClickableFixer>("DisableClickableFixer");
    type.Operation<&MWCCinemaChangeScene::enableLever>("enableLever");
    type.Operation<&MWCCinemaChangeScene::PlaySound>("PlaySound");
}

void MWCCinemaDay7Gift::WhenStarted() {
    if (day7gift)
        day7gift->onGiftAllocated.Add<&MWCCinemaDay7Gift::HandleAllocated>(this);
}

// The gift stands in the dark set, so the dark set shows; and the lever's choice says so too, so that the next pull
// and the next load agree with what the child sees. A gift of an earlier day comes back without a show at every start,
// where it was left, and changes no set.
void MWCCinemaDay7Gift::HandleAllocated(Ref<Engine::SceneObject> revealed, bool silent) {
    // When the dark set already shows, nothing is done here and the gift stays where it is.
    if (silent || !revealed || !lever->yellowRoomActive)
        return;
    Engine::SceneObject& gift = *revealed;
    lever->yellowRoomActive = false;
    // Moves the sets at once, without the lever's 1.5 second delay, its sounds or its rest.
    lever->darkEnable();
    lever->OnSceneChanged.Raise();
    // A world position, unlike the local ones Place uses for the sets.
    gift.GetTransform().SetPosition(GiftPlace);
    if (Ref<MWDraggableObject> draggable = gift.GetInChildren<MWDraggableObject>(true))
        draggable->Owner().SetActive(true);
}

MW_COMPONENT(MWCCinemaDay7Gift, MWBehaviour, day7gift);

} // namespace Mirrowen::Locations
