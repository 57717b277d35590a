/*
 * Counts taps to open the drawer and lets a single tap shut it, with clickSum, isOpen and
 * canChange carrying the state between taps. Each change locks the drawer for LockSeconds, and
 * opening also asks the spawner for an item if its target is empty.
 */
#include "locations/cinema/popcorn_room/cash_drawer.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

Ref<Engine::Animator> MWCCinemaPlayAnim::Drawer() {
    return animator ? animator : Get<Engine::Animator>();
}

void MWCCinemaPlayAnim::WhenStarted() {
    MWInteractive::WhenStarted();
    if (Ref<Engine::Animator> own = Get<Engine::Animator>())
        own->Play(isOpen ? "Open" : "Close", 1);
    // firstStart is registered along with clickSum, so a drawer restored with it set keeps its
    // count instead of going back to -1.
    if (!firstStart) {
        firstStart = true;
        clickSum = -1;
    }
    canChange = true;
}

// Counted from -1, a shut drawer opens on the tap that brings the count to nrOfClicks: the (nrOfClicks + 1)-th.
void MWCCinemaPlayAnim::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!canChange)
        return;
    ++clickSum;
    if (isOpen) {
        canChange = false;
        PlayOnce(*this, closeSound);
        PlayOnce(*this, billSpawn);
        After(*this, LockSeconds, &MWCCinemaPlayAnim::CanChange);
        isOpen = false;
        if (Ref<Engine::Animator> a = Drawer())
            a->Play("Close");
        return;
    }
    if (clickSum != nrOfClicks)
        return;
    canChange = false;
    // The closing tap lifts this to -1, the same start as the first round: with nrOfClicks at 3,
    // the next four taps count 0, 1, 2, 3 and the fourth opens.
    clickSum = -2;
    PlayOnce(*this, openSound);
    After(*this, LockSeconds, &MWCCinemaPlayAnim::CanChange);
    isOpen = true;
    if (Ref<Engine::Animator> a = Drawer())
        a->Play("Open");
    // An item still lying on the target blocks a new one, so opening the drawer again does not
    // pile them up.
    if (!spawner || !spawner->spawnTarget || spawner->spawnTarget->ChildCount() > 0)
        return;
    if (spawner->GenerateNewItem() && spawnCustomAngle && spawner->spawnTarget->ChildCount() > 0)
        if (Ref<MWDraggableObject> bill = spawner->spawnTarget->Child(0)->Owner().Get<MWDraggableObject>())
            if (Ref<Core::MWSprites> pictures = bill->Sprites())
                pictures->GetTransform().SetLocalEulerAngles({0, 0, customAngle});
}

MW_COMPONENT(MWCCinemaPlayAnim, MWInteractive, spawner, openSound, closeSound, billSpawn, nrOfClicks, animator,
             spawnCustomAngle, customAngle, isOpen, canChange, clickSum, firstStart);

} // namespace Mirrowen::Locations
