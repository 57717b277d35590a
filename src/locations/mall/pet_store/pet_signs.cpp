/*
 * Listens to the listed sockets and, when one receives a pet, makes two lookups: the pet's body
 * type gives the picture and sorting order, and the sending socket gives the sign to change. Both
 * take the first match, and a miss in either leaves the signs as they are.
 */
#include "locations/mall/pet_store/pet_signs.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Locations {

void MWCMallPetLogo::Listen() {
    for (const Item& item : items)
        if (Ref<MWSocket> socket = item.socket.GetTarget<MWSocket>()) {
            // Start and load both come here; removing first keeps one subscription per socket, so
            // a pet is not handled twice.
            socket->OnReceivedObject.Remove<&MWCMallPetLogo::Socket_OnReceivedObject>(this);
            socket->OnReceivedObject.Add<&MWCMallPetLogo::Socket_OnReceivedObject>(this);
        }
}

void MWCMallPetLogo::Socket_OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    const Ref<Extensions::MWEPetController> pet = draggable->Get<Extensions::MWEPetController>();
    if (!pet)
        return;
    const PetLogo* logo = nullptr;
    for (const PetLogo& entry : pets)
        if (entry.pet == pet->bodyType) {
            logo = &entry;
            break;
        }
    const Ref<MWSocket> socket = sender.As<MWSocket>();
    if (!logo || !socket)
        return;
    for (const Item& item : items)
        if (item.socket.GetTarget<MWSocket>() == socket) {
            if (item.logo) {
                item.logo->SetSprite(logo->newLogo);
                item.logo->SetSortingOrder(logo->sortingOrder);
            }
            return;
        }
}

void MWCMallPetLogo::RestoreStates() {
    // Pictures and signs are paired by index, and the shorter list ends the loop. The list is then
    // emptied, so a second call in a row changes nothing.
    for (std::size_t i = 0; i < lastStates.size() && i < items.size(); ++i)
        if (items[i].logo)
            items[i].logo->SetSprite(lastStates[i]);
    lastStates.clear();
}

MW_STRUCT(MWCMallPetLogo::Item, socket, logo);
MW_STRUCT(MWCMallPetLogo::PetLogo, pet, newLogo, sortingOrder);
MW_COMPONENT(MWCMallPetLogo, MWBehaviour, items, pets, lastStates);

} // namespace Mirrowen::Locations
