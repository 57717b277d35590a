/*
 * Reacts to dolls entering and leaving sockets. One component moves an arriving doll to a spot
 * chosen by its body type. The other empties the doll's hand sockets on arrival and closes them by
 * setting their capacity to zero, then opens them on departure. Both ignore an object for which
 * they find no character controller.
 */
#include "locations/bakery/playground/bench.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

using Extensions::CharacterBodyType;
using Extensions::MWECharacterController;

namespace {

// Searches upwards, so the controller may sit on a parent of the draggable; MWCCharHandDisabler
// looks on the object itself instead.
Ref<MWECharacterController> DollOf(const MWDraggableObject& object) {
    return object.GetInParent<MWECharacterController>(true);
}

} // namespace

void MWCCharCustomSocketPositions::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCCharCustomSocketPositions::Received>(this);
}

void MWCCharCustomSocketPositions::Received(Ref<MWDraggableObject> object) {
    const Ref<MWECharacterController> doll = DollOf(*object);
    if (!doll)
        return;
    // Body types not named in the switch use the adult place. A flag that is off leaves the doll
    // where it is: a Child with setKids false is not moved, even with setAdults true.
    bool set = setAdults;
    Vec2 at = adultsPositions;
    switch (doll->bodyType) {
    case CharacterBodyType::Baby:
        set = setBabies, at = babiesPositions;
        break;
    case CharacterBodyType::Child:
        set = setKids, at = kidsPositions;
        break;
    case CharacterBodyType::Teenager:
        set = setTeens, at = teensPositions;
        break;
    default:
        break;
    }
    if (set)
        object->GetTransform().SetLocalPosition({at.x, at.y, 0});
}

void MWCCharHandDisabler::WhenStarted() {
    if (!socket)
        return;
    socket->OnReceivedObject.Add<&MWCCharHandDisabler::Received>(this);
    socket->OnRemovedObject.Add<&MWCCharHandDisabler::Removed>(this);
}

void MWCCharHandDisabler::Received(Ref<MWDraggableObject> object) {
    const Ref<MWECharacterController> doll = object->Get<MWECharacterController>();
    if (!doll)
        return;
    for (const Ref<MWSocket>& hand : {doll->socketData.leftHand, doll->socketData.rightHand})
        if (hand) {
            // Emptied before the limit drops to 0, so no item stays in a hand that accepts none.
            hand->DiscardAll();
            hand->maxAcceptedItems = 0;
        }
}

void MWCCharHandDisabler::Removed(Ref<MWDraggableObject> object) {
    const Ref<MWECharacterController> doll = object->Get<MWECharacterController>();
    if (!doll)
        return;
    // The capacity goes back to a fixed 1; the value from before is not stored.
    for (const Ref<MWSocket>& hand : {doll->socketData.leftHand, doll->socketData.rightHand})
        if (hand)
            hand->maxAcceptedItems = 1;
}

MW_COMPONENT(MWCCharCustomSocketPositions, MWBehaviour, setAdults, setTeens, setKids, setBabies, adultsPositions,
             teensPositions, kidsPositions, babiesPositions);
MW_COMPONENT(MWCCharHandDisabler, MWBehaviour, socket);

} // namespace Mirrowen::Locations
