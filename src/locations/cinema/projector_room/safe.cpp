/*
 * Turns taps into two small acts: a safe door that swings after enough knocks, and a picture that
 * plays once and then rests. For the safe, isOpen picks the animation and keeps the door's
 * collider on just while it is shut, both at start and in Set.
 */
#include "locations/cinema/projector_room/safe.hpp"

#include "engine/animation/animator.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCCinemaSafe::WhenStarted() {
    MWInteractive::WhenStarted();
    // The knock count is not among the registered fields, so each start counts from 1 again.
    currentClicks = 1;
    if (anim)
        anim->Play(isOpen ? "Open" : "Close", 1);
    if (doorBoxCollider)
        doorBoxCollider->SetEnabled(!isOpen);
}

void MWCCinemaSafe::Set(bool open) {
    isOpen = open;
    if (anim)
        anim->Play(open ? "Open" : "Close");
    PlayOnce(*this, open ? openSound : closeSound);
    if (doorBoxCollider)
        doorBoxCollider->SetEnabled(!open);
    currentClicks = 1;
}

// Knocks count from 1, so a shut safe opens on the clickNr-th; an open one shuts on the next knock (on the second
// when one knock opens it).
void MWCCinemaSafe::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (currentClicks == clickNr) {
        // With clickNr 1 the count already matches after opening, so this knock only moves it to 2
        // and the next one reaches Set(false).
        if (isOpen)
            currentClicks = clickNr + 1;
        else
            Set(true);
    } else if (isOpen)
        Set(false);
    else
        ++currentClicks;
}

void MWCCinemaPictureOnTheWall::WhenStarted() {
    MWInteractive::WhenStarted();
    animator = Get<Engine::Animator>();
    canPlay = true;
}

void MWCCinemaPictureOnTheWall::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!canPlay)
        return;
    // Further taps are ignored until Rest runs, 2.1 seconds later.
    canPlay = false;
    if (animator)
        animator->Play("Play");
    PlayOnce(*this, sound, {.at = this});
    After(*this, PlaySeconds, &MWCCinemaPictureOnTheWall::Rest);
}

void MWCCinemaPictureOnTheWall::Rest() {
    if (animator)
        animator->Play("Default");
    canPlay = true;
}

MW_COMPONENT(MWCCinemaSafe, MWInteractive, clickNr, anim, doorBoxCollider, openSound, closeSound, isOpen);
MW_COMPONENT(MWCCinemaPictureOnTheWall, MWInteractive, sound);

} // namespace Mirrowen::Locations
