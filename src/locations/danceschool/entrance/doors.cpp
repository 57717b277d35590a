/*
 * Opens and closes both doors with two routines in separate slots: OpenDoors slides them apart,
 * waits and starts CloseDoors, which waits again and slides them back. The opened flag keeps an
 * open pair from being slid again, and the two collider holds span the whole cycle. A save cuts
 * the cycle short and puts the doors back at the positions read at the start.
 */
#include "locations/danceschool/entrance/doors.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

MW_COMPONENT(MWCDanceSchoolDoors, MWBehaviour, leftDoor, rightDoor, sound, myOpenedXPos);

namespace {
Held HoldDoor(const Ref<MWClickableObject>& door) {
    return door ? Hold(Ref<Engine::Collider2D>(door->Get<Engine::BoxCollider2D>())) : Held{};
}
} // namespace

void MWCDanceSchoolDoors::WhenStarted() {
    if (leftDoor) {
        // The doors must stand shut when this is read, since closing and saving both return them
        // to this x.
        leftOrigin = leftDoor->WorldPositionX();
        leftDoor->OnPointerDown.Add<&MWCDanceSchoolDoors::Door_OnPointerDown>(this);
    }
    if (rightDoor) {
        rightOrigin = rightDoor->WorldPositionX();
        rightDoor->OnPointerDown.Add<&MWCDanceSchoolDoors::Door_OnPointerDown>(this);
    }
}

void MWCDanceSchoolDoors::Door_OnPointerDown() {
    closing.Stop();
    opening.Restart(this, OpenDoors(true));
}

void MWCDanceSchoolDoors::Slide(const Ref<MWClickableObject>& door, float x) {
    if (door) {
        const Vec3 at = door->WorldPosition3();
        Engine::Tween::Move(door->Owner(), {x, at.y, at.z}, SlideTime);
    }
}

Routine MWCDanceSchoolDoors::OpenDoors(bool openedManually) {
    // With the doors already open, the slide and sound are skipped and only the wait below may
    // run.
    if (!opened) {
        doorCollL = HoldDoor(leftDoor);
        doorCollR = HoldDoor(rightDoor);
        PlayOnce(*this, sound);
        // The doors part along world x: with origins 10 and 12 and myOpenedXPos 1 they go to 9 and
        // 13.
        Slide(leftDoor, leftOrigin - myOpenedXPos);
        Slide(rightDoor, rightOrigin + myOpenedXPos);
        opened = true;
    }
    // Opened with false, the doors stay open, as no closing is started.
    if (openedManually) {
        // After a tap the doors start to close at 3 + 2 = 5 seconds and take taps again at 6.6.
        co_await Seconds(StayOpen);
        closing.Restart(this, CloseDoors());
    }
}

Routine MWCDanceSchoolDoors::CloseDoors() {
    co_await Seconds(BeforeClose);
    PlayOnce(*this, sound);
    Slide(leftDoor, leftOrigin);
    Slide(rightDoor, rightOrigin);
    opened = false;
    // This wait of 1.6 seconds outlasts the slide of 1.5, so the doors are shut before they can be
    // touched.
    co_await Seconds(AfterClose);
    doorCollL.Release();
    doorCollR.Release();
}

// The doors are saved shut and touchable: an opening or closing under way ends at once.
void MWCDanceSchoolDoors::WhenSaving() {
    // The routines are stopped before the doors are placed, or a pending wait would slide them
    // again afterwards.
    opening.Stop();
    closing.Stop();
    for (const Ref<MWClickableObject>& door : {leftDoor, rightDoor})
        if (door)
            Engine::Tween::Stop(door->Owner());
    if (leftDoor)
        leftDoor->SetWorldPositionX(leftOrigin);
    if (rightDoor)
        rightDoor->SetWorldPositionX(rightOrigin);
    opened = false;
    doorCollL.Release();
    doorCollR.Release();
}

} // namespace Mirrowen::Locations
