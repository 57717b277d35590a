/*
 * Keeps track of which characters sit in which seats of a car, and takes them in and out around a
 * trip. The seats' receive and remove events maintain two lists, charactersIDs and socketNames,
 * whose entries belong together by position. MoveCharactersIn reads those pairs to seat the
 * characters again, so the lists must be filled before it is called. MoveCharactersOut goes by the
 * characters found below the car instead.
 */
#include "features/travel/car_container.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_share_item.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "features/travel/travel_car.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(CarContainer, MWBehaviour, charactersIDs, socketNames, isMoving);

using Extensions::MWECharacterController;

void CarContainer::WhenCreated() {
    // Inactive seats are left out here, so they raise no events to this object and GetSocket
    // cannot find them later; doors are collected even when inactive.
    carSockets_ = Owner().GetAllInChildren<MWSocket>(false);
    for (const Ref<MWSocket>& seat : carSockets_) {
        seat->OnReceivedObject.Add<&CarContainer::HandleCarSocketReceive>(this);
        seat->OnRemovedObject.Add<&CarContainer::HandleCarSocketRemove>(this);
    }
    doors_ = Owner().GetAllInChildren<Extensions::MWEClickObjectAnimation>(true);
}

void CarContainer::HandleCarSocketReceive(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    const Ref<Core::MWShareItem> item = draggable->Get<Core::MWShareItem>();
    if (!item)
        return;
    const int id = GPSMapCar::IdentityOf(*item);
    // Neither list takes a value twice. With 7 in seat A, seating 9 in B gives {7, 9} and {A, B};
    // when 7 leaves A, {9} and {B} remain and still match.
    if (std::find(charactersIDs.begin(), charactersIDs.end(), id) == charactersIDs.end())
        charactersIDs.push_back(id);
    const std::string& seat = sender->Owner().Name();
    if (std::find(socketNames.begin(), socketNames.end(), seat) == socketNames.end())
        socketNames.push_back(seat);
}

void CarContainer::HandleCarSocketRemove(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    const Ref<Core::MWShareItem> item = draggable->Get<Core::MWShareItem>();
    if (!item)
        return;
    const int id = GPSMapCar::IdentityOf(*item);
    if (const auto it = std::find(charactersIDs.begin(), charactersIDs.end(), id); it != charactersIDs.end())
        charactersIDs.erase(it);
    if (const auto it = std::find(socketNames.begin(), socketNames.end(), sender->Owner().Name());
        it != socketNames.end())
        socketNames.erase(it);
}

void CarContainer::HandleDoors() {
    for (const Ref<Extensions::MWEClickObjectAnimation>& door : doors_)
        if (door)
            door->ResetAnimation(false);
}

// Searches all characters, not just those below the car, since one that is to be seated may be
// elsewhere. Those without a share item are passed over, as the seat handlers record none of them
// either.
Ref<MWECharacterController> CarContainer::GetCharacter(int staticId) {
    for (const Ref<MWECharacterController>& character : MWECharacterController::characters)
        if (character && character->Get<Core::MWShareItem>() && GPSMapCar::IdentityOf(*character) == staticId)
            return character;
    return {};
}

Ref<MWSocket> CarContainer::GetSocket(const std::string& name) const {
    for (const Ref<MWSocket>& seat : carSockets_)
        if (seat && seat->Owner().Name() == name)
            return seat;
    return {};
}

void CarContainer::MoveCharactersIn() {
    for (std::size_t i = 0; i < charactersIDs.size(); ++i) {
        // The lists pair up by place; an identity past the end of the seat names has no seat to go to.
        if (i >= socketNames.size())
            break;
        const Ref<MWECharacterController> character = GetCharacter(charactersIDs[i]);
        const Ref<MWSocket> seat = GetSocket(socketNames[i]);
        // A character or seat that cannot be found costs only its own pair; the later ones are
        // still seated.
        if (!character || !seat)
            continue;
        // Shown again before seating, because MoveCharactersOut leaves its characters hidden.
        character->ShowCharacter();
        if (const Ref<MWDraggableObject> draggable = character->DraggableObject())
            seat->Receive(*draggable, true, false);
    }
}

void CarContainer::MoveCharactersOut() {
    for (const Ref<MWECharacterController>& character : Owner().GetAllInChildren<MWECharacterController>(true)) {
        // The seat is released while the character is still in it, before the pose changes and it
        // is hidden. A character without a seat is still made to stand and hidden.
        if (const Ref<MWDraggableObject> draggable = character->DraggableObject())
            if (const Ref<MWSocket> seat = draggable->CurrentSocketParent())
                seat->Discard(*draggable);
        character->ChangeToStanding();
        character->HideCharacter();
    }
}

} // namespace Mirrowen::Features
