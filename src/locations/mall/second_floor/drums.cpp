/*
 * Follows one seat and switches the whole kit by who is on it. Setup, run at start and after a
 * load, subscribes to the seat and then looks for someone already there, who goes through the same
 * handler as a new arrival. That handler places the sticks, shuts and empties the doll's sockets
 * and calls SetDrums, the one switch for sticks, sound and notes. Removing and discarding share a
 * handler that undoes this.
 */
#include "locations/mall/second_floor/drums.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/location_kit/prop_sound.hpp"

namespace Mirrowen::Locations {

void MWCMallDrums::WhenStarted() {
    Setup();
}

void MWCMallDrums::WhenLoaded() {
    // A load that comes before the start is left alone, since WhenStarted runs Setup itself.
    if (HasStarted())
        Setup();
}

void MWCMallDrums::Setup() {
    if (const Ref<MWSocket> seat = socket.GetTarget<MWSocket>()) {
        // Setup can run more than once on the same seat; without these removals each event would
        // be handled twice.
        seat->OnReceivedObject.Remove<&MWCMallDrums::Socket_OnReceivedObject>(this);
        seat->OnRemovedObject.Remove<&MWCMallDrums::SocketTarget_OnRemovedObject>(this);
        seat->OnDiscardObject.Remove<&MWCMallDrums::SocketTarget_OnRemovedObject>(this);
        seat->OnReceivedObject.Add<&MWCMallDrums::Socket_OnReceivedObject>(this);
        seat->OnRemovedObject.Add<&MWCMallDrums::SocketTarget_OnRemovedObject>(this);
        seat->OnDiscardObject.Add<&MWCMallDrums::SocketTarget_OnRemovedObject>(this);
        // The held colliders are not among the registered fields, so a doll already seated is
        // treated as newly received to have them held again.
        if (const Ref<MWDraggableObject> sitting = seat->Owner().GetInChildren<MWDraggableObject>())
            Socket_OnReceivedObject(sitting);
        else
            SetDrums(false);
    } else {
        SetDrums(false);
    }
    if (leftStick && rightStick)
        leftStickPosition = {-rightStickPosition.x, rightStickPosition.y, rightStickPosition.z};
}

void MWCMallDrums::Socket_OnReceivedObject(Ref<MWDraggableObject> draggable) {
    const Ref<Extensions::MWECharacterController> drummer = draggable->Get<Extensions::MWECharacterController>();
    if (!drummer)
        return;
    SetSticksToHands(*drummer);
    // Lets go of the holds from an earlier call before new ones are taken.
    hands.clear();
    const auto& s = drummer->socketData;
    for (const Ref<MWSocket>& hand : {s.leftHand, s.rightHand, s.accesory}) {
        if (!hand)
            continue;
        // The colliders are held before DiscardAll, so the hand is already shut when its things
        // drop out.
        for (const Ref<Engine::Collider2D>& c : hand->Owner().GetAll<Engine::Collider2D>())
            hands.push_back(Hold(c));
        hand->DiscardAll();
    }
    SetDrums(true);
}

void MWCMallDrums::SetSticksToHands(Extensions::MWECharacterController& drummer) {
    const auto& s = drummer.socketData;
    // Both sticks and both hand sockets are needed; if one is missing, neither stick is moved,
    // though SetDrums still shows those there are.
    if (!leftStick || !rightStick || !s.leftHand || !s.rightHand)
        return;
    leftStick->SetPosition(s.leftHand->GetTransform().Position() + leftStickPosition);
    rightStick->SetPosition(s.rightHand->GetTransform().Position() + rightStickPosition);
}

void MWCMallDrums::SocketTarget_OnRemovedObject(Ref<MWDraggableObject> draggable) {
    if (draggable->Get<Extensions::MWECharacterController>())
        hands.clear();
    SetDrums(false);
}

void MWCMallDrums::SetDrums(bool value) {
    if (leftStick)
        leftStick->Owner().SetActive(value);
    if (rightStick)
        rightStick->Owner().SetActive(value);
    if (soundManager) {
        if (value)
            soundManager->Play(0);
        else
            soundManager->Stop(0);
    }
    if (ps) {
        // The kit is also switched off when it is already quiet, as when Setup finds an empty
        // stool, so only playing notes are stopped.
        if (value)
            ps->Play();
        else if (ps->isPlaying)
            ps->Stop();
    }
}

MW_COMPONENT(MWCMallDrums, MWBehaviour, socket, soundManager, ps, leftStick, rightStick, rightStickPosition);

} // namespace Mirrowen::Locations
