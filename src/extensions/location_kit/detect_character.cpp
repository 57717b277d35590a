/*
 * Turns a socket's drag-over and exit events into door movements by keeping a list of the dolls
 * now over it. Listen finds the socket at start and again after a load; the two handlers then add
 * and remove dolls, and the door moves only when the list leaves or reaches empty.
 */
#include "extensions/location_kit/detect_character.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/location_kit/play_object_animation.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr float doorDelay = 0.5f; // seconds
}

void MWCMallDetectCharacter::WhenStarted() {
    Listen();
}

// A load may name another socket: a started sensor listens to the one its reference now holds.
void MWCMallDetectCharacter::WhenLoaded() {
    if (HasStarted())
        Listen();
}

void MWCMallDetectCharacter::Listen() {
    // A scene names the socket's object; the reference then holds another of its components.
    Ref<Core::MWSocket> s = socket.GetTarget<Core::MWSocket>();
    if (!s && socket._target)
        s = socket._target->Get<Core::MWSocket>();
    // With no socket found, the subscription held so far stays as it is.
    if (!s)
        return;
    // The old handlers come off first, so a load that names the same socket again leaves one
    // subscription, not two.
    if (listened) {
        listened->OnDraggableDragOverMe.Remove<&MWCMallDetectCharacter::DragOver>(this);
        listened->OnDraggableExitOverMe.Remove<&MWCMallDetectCharacter::Exit>(this);
    }
    listened = s;
    s->OnDraggableDragOverMe.Add<&MWCMallDetectCharacter::DragOver>(this);
    s->OnDraggableExitOverMe.Add<&MWCMallDetectCharacter::Exit>(this);
}

void MWCMallDetectCharacter::Socket_OnDraggableDragOverMe(Ref<MWBehaviour>, Ref<Core::MWDraggableObject> draggable,
                                                          Vec2) {
    Ref<MWECharacterController> character = draggable ? draggable->Get<MWECharacterController>() : nullptr;
    if (!character)
        return;
    // Raised ahead of the list check, so a doll already listed raises it again at every further
    // drag-over.
    OnCharacterDetected.Raise(Ref<MWBehaviour>(character.Get()));
    // Must be tested before the doll is added, since an empty list is what marks the first
    // arrival.
    if (characters.empty() && anim)
        anim->PlayAnimation(doorDelay);
    if (std::find(characters.begin(), characters.end(), character) == characters.end())
        characters.push_back(character);
}

void MWCMallDetectCharacter::Socket_OnDraggableExitOverMe(Ref<MWBehaviour>, Ref<Core::MWDraggableObject> draggable,
                                                          Vec2) {
    Ref<MWECharacterController> character = draggable ? draggable->Get<MWECharacterController>() : nullptr;
    const auto at = std::find(characters.begin(), characters.end(), character);
    if (!character || at == characters.end())
        return;
    characters.erase(at);
    // Dolls A and B over the door: A leaving keeps B listed and the door open, B leaving empties
    // the list and closes it.
    if (characters.empty() && anim)
        anim->PlayInverseAnimation(doorDelay);
}

MW_REGISTER(MWCMallDetectCharacter, MWBehaviour) {
    MW_FIELDS(MWCMallDetectCharacter, socket, anim, characters);
    type.Event<&MWCMallDetectCharacter::OnCharacterDetected>("OnCharacterDetected");
}

} // namespace Mirrowen::Extensions
