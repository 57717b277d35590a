/*
 * Slides two doors apart or together when a press is released, one routine for each door. Released
 * flips isOpen, switches off the colliders below this object and starts both slides; the right
 * door's slide switches the colliders on again. WhenLoaded drops running slides and puts the doors
 * straight at the place isOpen calls for.
 */
#include "locations/bakery/owners_room/sliding_doors.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCBakerySlidingDoors::WhenStarted() {
    clickable->OnPointerUp.Add<&MWCBakerySlidingDoors::Released>(this);
}

void MWCBakerySlidingDoors::Colliders(bool on) {
    for (const Ref<Engine::BoxCollider2D>& box : Owner().GetAllInChildren<Engine::BoxCollider2D>(true))
        box->SetEnabled(on);
}

void MWCBakerySlidingDoors::Released() {
    isOpen = !isOpen;
    // Slides are relative to where a door stands, so a tap taken halfway would shift its resting
    // place. With the colliders off until the end, each slide starts from rest.
    Colliders(false);
    PlayOnce(*this, isOpen ? openSound : closeSound);
    const float by = isOpen ? slideAmount : -slideAmount;
    const float seconds = isOpen ? OPEN_TIME : CLOSE_TIME;
    // The doors go opposite ways: with slideAmount 1, opening moves the left from -0.15 to -1.15
    // and the right from -0.15 to 0.85. Both take the same time, so one of them can announce the
    // end.
    left.Restart(this, Slide(leftDoor, -by, seconds, false));
    right.Restart(this, Slide(rightDoor, by, seconds, true));
}

Routine MWCBakerySlidingDoors::Slide(Ref<Engine::Transform> door, float by, float seconds, bool last) {
    if (door) {
        const Vec3 from = door->LocalPosition();
        co_await Over(seconds, [door, from, by](float t) {
            // Tested again at each step, because the door may be gone before the slide is over.
            if (door)
                door->SetLocalPosition({from.x + by * t, from.y, from.z});
        });
    }
    if (last)
        Colliders(true);
}

// After a load the doors stand where the scene's state has them, without a slide.
void MWCBakerySlidingDoors::WhenLoaded() {
    // A stopped slide never reaches its last step, which is why the colliders are switched on by
    // hand below.
    left.Stop();
    right.Stop();
    auto place = [](const Ref<Engine::Transform>& door, float x) {
        if (door)
            door->SetLocalPosition({x, door->LocalPosition().y, 0});
    };
    place(leftDoor, isOpen ? CLOSED_X - slideAmount : CLOSED_X);
    place(rightDoor, isOpen ? slideAmount + CLOSED_X : CLOSED_X);
    Colliders(true);
}

MW_REGISTER(MWCBakerySlidingDoors, MWBehaviour) {
    MW_FIELDS(MWCBakerySlidingDoors, leftDoor, rightDoor, openSound, closeSound, slideAmount);
    // Every load starts them from the scene's state.
    type.Field<&MWCBakerySlidingDoors::isOpen>("isOpen").NotStored();
}

} // namespace Mirrowen::Locations
