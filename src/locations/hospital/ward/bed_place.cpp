/*
 * Two independent components react when a bed's socket receives a draggable, and both ignore
 * anything that has no character on it. One shifts the doll by an offset chosen from body type and
 * gender. The other removes her shampoo effect, and also does so at the start for a doll already
 * in place.
 */
#include "locations/hospital/ward/bed_place.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

using Extensions::CharacterBodyType;
using Extensions::CharacterGender;
using Extensions::MWECharacterController;

void MWCSetCharacterInSocket::WhenStarted() {
    socket = Get<MWSocket>();
    // Only arrivals are handled, so a doll already in the socket at the start is not shifted.
    if (socket)
        socket->OnReceivedObject.Add<&MWCSetCharacterInSocket::HandleRecieve>(this);
}

void MWCSetCharacterInSocket::HandleRecieve(Ref<MWDraggableObject> draggable) {
    const Ref<MWECharacterController> character = draggable->Get<MWECharacterController>();
    if (!character)
        return;
    const bool male = character->gender == CharacterGender::Male;
    Vec2 offset;
    switch (character->bodyType) {
    case CharacterBodyType::Adult:
        offset = male ? adultMaleOffset : adultFemaleOffset;
        break;
    case CharacterBodyType::Teenager:
        offset = male ? teenMaleOffset : teenFemaleOffset;
        break;
    case CharacterBodyType::Child:
        offset = male ? kidMaleOffset : kidFemaleOffset;
        break;
    case CharacterBodyType::Baby:
        offset = babyOffset; // boy or girl, a baby lies where babies lie
        break;
    }
    // The offset is added to the present local position, not put in its place: (0.1, 0) with an
    // offset of (0, 0.2) gives (0.1, 0.2). Calling this twice for one arrival would shift her
    // twice.
    draggable->SetLocalPosition(draggable->LocalPosition() + offset);
}

MW_COMPONENT(MWCSetCharacterInSocket, MWBehaviour, adultMaleOffset, adultFemaleOffset, teenMaleOffset, teenFemaleOffset,
             kidMaleOffset, kidFemaleOffset, babyOffset);

void MWCRemoveBedBubbles::WhenStarted() {
    socket = Get<MWSocket>();
    if (!socket)
        return;
    if (const Ref<MWDraggableObject> first = socket->FirstChild())
        HandleAdd(first);
    socket->OnReceivedObject.Add<&MWCRemoveBedBubbles::HandleAdd>(this);
}

void MWCRemoveBedBubbles::HandleAdd(Ref<MWDraggableObject> draggable) {
    if (const Ref<MWECharacterController> character = draggable->Get<MWECharacterController>())
        character->removeShampooPS();
}

MW_COMPONENT(MWCRemoveBedBubbles, MWBehaviour);

} // namespace Mirrowen::Locations
