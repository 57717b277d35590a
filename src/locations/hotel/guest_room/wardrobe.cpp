/*
 * Waits until the middle door and all the others are assigned, then listens for the middle one
 * closing and, after that door's CloseTime, closes those of the others that are still open.
 */
#include "locations/hotel/guest_room/wardrobe.hpp"

#include "engine/reflect/register.hpp"
#include "extensions/doors/door.hpp"

namespace Mirrowen::Locations {

bool MWCCloseDoors::AllAssigned() const {
    if (!door.IsAssigned())
        return false;
    for (const Core::RComponent& d : doors)
        if (!d.IsAssigned())
            return false;
    return true;
}

Routine MWCCloseDoors::Start() {
    while (!AllAssigned())
        co_await NextFrame();
    currDoor = door.GetTarget<Extensions::MWEDoor>();
    if (currDoor)
        currDoor->onClosing.Add<&MWCCloseDoors::HandleClosing>(this);
    curDoors.clear();
    // A target that is no MWEDoor leaves a null entry, which CloseDoors skips.
    for (const Core::RComponent& d : doors)
        curDoors.push_back(d.GetTarget<Extensions::MWEDoor>());
    bound = true;
}

void MWCCloseDoors::HandleClosing() {
    if (!bound || !currDoor)
        return;
    After(*this, currDoor->CloseTime(), &MWCCloseDoors::CloseDoors);
}

void MWCCloseDoors::CloseDoors() {
    // Tested now, after the wait, so a door shut in the meantime is left alone.
    for (const Ref<Extensions::MWEDoor>& d : curDoors)
        if (d && d->isOpen())
            d->Close(true);
}

MW_REGISTER(MWCCloseDoors, MWBehaviour) {
    MW_FIELDS(MWCCloseDoors, door, doors);
    type.Operation<&MWCCloseDoors::CloseDoors>("CloseDoors");
}

} // namespace Mirrowen::Locations
