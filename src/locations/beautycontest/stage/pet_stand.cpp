/*
 * Moves a pet to a local position chosen by its body type, when the socket receives it and again
 * after a load. Both paths end in HandleOnReveivedPet; the load path first has to find the pet
 * among the socket's children, since it has no event to hand it over.
 */
#include "locations/beautycontest/stage/pet_stand.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Locations {

void MWCBeautyContestPetsSocketPosition::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCBeautyContestPetsSocketPosition::HandleOnReveivedPet>(this);
}

void MWCBeautyContestPetsSocketPosition::WhenLoaded() {
    afterLoad = After(*this, 1.f, &MWCBeautyContestPetsSocketPosition::DoAfterLoad);
}

void MWCBeautyContestPetsSocketPosition::DoAfterLoad() {
    // With no pet under the socket there is nothing to place, and the search is skipped.
    if (!socket->Owner().GetInChildren<Extensions::MWEPetController>())
        return;
    // Looks at direct children only and stops at the first active one that can be dragged; the
    // others are passed over.
    for (Engine::Transform* child : socket->GetTransform().Children())
        if (const Ref<MWDraggableObject> d = child->Owner().Get<MWDraggableObject>();
            d && child->Owner().ActiveInHierarchy()) {
            HandleOnReveivedPet(d);
            return;
        }
}

void MWCBeautyContestPetsSocketPosition::HandleOnReveivedPet(Ref<MWDraggableObject> draggable) {
    if (!draggable)
        return;
    // The socket may receive things other than pets; they have no pet controller and stay where
    // they were put.
    const Ref<Extensions::MWEPetController> pet = draggable->Get<Extensions::MWEPetController>();
    if (!pet)
        return;
    Vec3 at;
    switch (pet->bodyType) {
    case Extensions::PetBodyType::Dog:
        at = dogPosition;
        break;
    case Extensions::PetBodyType::Cat:
        at = catPosition;
        break;
    case Extensions::PetBodyType::Hamster:
        at = hamsterPosition;
        break;
    case Extensions::PetBodyType::Bird:
        at = birdsPosition;
        break;
    case Extensions::PetBodyType::Lizard:
        at = lizardPosition;
        break;
    case Extensions::PetBodyType::Sloth:
        at = slothPosition;
        break;
    case Extensions::PetBodyType::Bunny:
        at = bunnyPosition;
        break;
    // A kind without a place of its own returns after the log entry, so the pet keeps its position
    // and the unchosen `at` is never applied.
    default:
        Engine::Log(Engine::LogLevel::Error, "Unknown pet type", this);
        return;
    }
    // The position is relative to the pet's parent, so the places stay right wherever the stand
    // is. A cat with catPosition (0, 1, 0) sits one unit up the parent's y axis.
    draggable->GetTransform().SetLocalPosition(at);
}

MW_REGISTER(MWCBeautyContestPetsSocketPosition, MWBehaviour) {
    using P = MWCBeautyContestPetsSocketPosition;
    MW_FIELDS(P, dogPosition, catPosition, hamsterPosition, birdsPosition, lizardPosition, slothPosition,
              bunnyPosition);
    type.Operation<&P::DoAfterLoad>("DoAfterLoad");
}

} // namespace Mirrowen::Locations
