/*
 * Shifts a received draggable by the offset of its pet's body type, birdOffset or hamsterOffset.
 * Other body types, and draggables with no pet controller found, stay where they are.
 */
#include "locations/petstore/playground/offset_seat.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Locations {

using Extensions::MWEPetController;
using Extensions::PetBodyType;

void MWCPetstoreOffsetHamster::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCPetstoreOffsetHamster::HandleReceived>(this);
}

void MWCPetstoreOffsetHamster::HandleReceived(Ref<MWDraggableObject> draggable) {
    const Ref<MWEPetController> pet = draggable->GetInParent<MWEPetController>();
    if (!pet)
        return;
    Engine::Transform& t = draggable->GetTransform();
    // The offset is added to the present local position, not set as a place: from y 0.5 an offset
    // of 0.1 gives 0.6.
    if (pet->bodyType == PetBodyType::Bird)
        t.SetLocalPosition(t.LocalPosition() + birdOffset);
    else if (pet->bodyType == PetBodyType::Hamster)
        t.SetLocalPosition(t.LocalPosition() + hamsterOffset);
}

MW_COMPONENT(MWCPetstoreOffsetHamster, MWBehaviour, hamsterOffset, birdOffset);

} // namespace Mirrowen::Locations
