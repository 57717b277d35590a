/*
 * Answers whether a socket and a draggable should ignore each other, by the kind of pet involved.
 * The same component works on either side: at start it hooks the question of whichever of the two
 * it finds beside it, and both answers go through IgnorePet.
 */
#include "locations/police/pets_yard/pets_only.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Locations {

using Extensions::MWEPetController;
using Extensions::PetBodyType;

void MWCAllowPet::WhenStarted() {
    socket = Get<MWSocket>();
    draggable = Get<MWDraggableObject>();
    if (socket)
        socket->draggableIgnoreInterogations.Add<&MWCAllowPet::IgnoreDraggable>(this);
    if (draggable)
        draggable->socketIgnoreInterogations.Add<&MWCAllowPet::IgnoreSocket>(this);
}

// True means keep out, so each flag is turned round: with only cat set, a cat gives false and a
// dog true.
bool MWCAllowPet::IgnorePet(const MWEPetController& pet) const {
    switch (pet.bodyType) {
    case PetBodyType::Dog:
        return !dog;
    case PetBodyType::Cat:
        return !cat;
    case PetBodyType::Hamster:
        return !hamster;
    case PetBodyType::Bird:
        return !bird;
    case PetBodyType::Lizard:
        return !lizard;
    case PetBodyType::Sloth:
        return !sloth;
    case PetBodyType::Bunny:
        return !bunny;
    }
    // A kind the switch does not name is refused.
    return true;
}

// With a maximum of 2, a count of 2 passes the first test, while 3 refuses everything, pet or not.
bool MWCAllowPet::IgnoreDraggable(Ref<MWDraggableObject> object, Vec2) {
    // A socket without a limit (a negative maximum) is never too full.
    if (socket && socket->maxAcceptedItems >= 0 && socket->Count() > socket->maxAcceptedItems)
        return true;
    if (Ref<MWEPetController> pet = object->Get<MWEPetController>())
        return IgnorePet(*pet);
    return false;
}

bool MWCAllowPet::IgnoreSocket(Ref<MWSocket> target) {
    if (Ref<MWEPetController> pet = target->GetInParent<MWEPetController>(true))
        return IgnorePet(*pet);
    return false;
}

MW_REGISTER(MWCAllowPet, MWBehaviour) {
    MW_FIELDS(MWCAllowPet, dog, cat, bird, hamster, lizard, sloth, bunny)
}

} // namespace Mirrowen::Locations
