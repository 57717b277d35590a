/*
 * Gives a socket a filter and shows the blanket on each arrival and hides it on each removal.
 * Start-up order matters: whoever already lies there is received first, then the filter and the
 * handlers are attached, and last the blanket is set from the socket's count, because no handler
 * was listening for that first arrival.
 */
#include "locations/hospital/birth_room/baby_bed.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

void MWCBabybed::WhenStarted() {
    socket = Get<MWSocket>();
    if (!socket)
        return;
    // The scene may lay a baby in the cot: it is taken in before the filter asks what it is.
    if (const Ref<MWDraggableObject> lying = Owner().GetInChildren<MWDraggableObject>(true))
        if (!socket->Contains(*lying))
            socket->Receive(*lying, true);
    socket->draggableIgnoreInterogations.Add<&MWCBabybed::IgnoreDrag>(this);
    socket->OnReceivedObject.Add<&MWCBabybed::HandleRecieve>(this);
    socket->OnRemovedObject.Add<&MWCBabybed::HandleRemove>(this);
    ActivateBlanket(socket->Count() > 0);
}

// True means refused. A null draggable and a thing with no character are turned away before
// bodyType is read.
bool MWCBabybed::IgnoreDrag(Ref<MWDraggableObject> draggable, Vec2) {
    if (!draggable)
        return true;
    const Ref<Extensions::MWECharacterController> character = draggable->Get<Extensions::MWECharacterController>();
    return !character || character->bodyType != Extensions::CharacterBodyType::Baby;
}

void MWCBabybed::ActivateBlanket(bool en) {
    if (const Ref<Engine::SceneObject>& cover = blanket.Target())
        cover->SetActive(en);
}

MW_COMPONENT(MWCBabybed, MWBehaviour, blanket);

} // namespace Mirrowen::Locations
