/*
 * Catches a skateboard that touches the ramp, hands it to the socket on `animationGO` and starts a
 * random trick for the doll on it. Collisions and triggers both end in `Hit`, which switches the
 * board's own behaviour off while the socket decides. `Receive` then sets the board straight,
 * triggers the animator and switches the behaviour on again. `MWCStreetRampAnimTrigger` listens to
 * the socket on its own object, keeps the current doll in `cc`, and empties the socket when the
 * room or the visibility changes.
 */
#include "locations/street/skate_shop/ramp.hpp"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/animation/animator.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/render/renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/toys/skateboard.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

namespace {

// The lambda takes `unsigned char` because `std::tolower` is undefined for negative values, which
// a plain `char` outside ASCII can hold.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Accepts a null rider, so `Receive` can call it for a board that carries no doll.
void SwitchCollider(MWECharacterController* rider, bool on) {
    if (rider)
        if (Ref<Engine::PolygonCollider2D> body = rider->Get<Engine::PolygonCollider2D>())
            body->SetEnabled(on);
}

} // namespace

// Without `animationGO` or a socket on it, `socket` stays null or unsubscribed, and `Hit` then
// takes no board.
void MWCStreetRamp::WhenStarted() {
    if (!animationGO)
        return;
    animator = animationGO->Get<Engine::Animator>();
    socket = animationGO->Get<MWSocket>();
    if (!socket)
        return;
    socket->GetTransform().SetLocalPosition(SocketPlace);
    socket->OnReceivedObject.Add<&MWCStreetRamp::Receive>(this);
    socket->OnRemovedObject.Add<&MWCStreetRamp::Remove>(this);
}

// Puts the socket back at the place `WhenStarted` gave it, whatever position it has after loading.
// `socket` is null until `WhenStarted` has found it, hence the test.
void MWCStreetRamp::WhenLoaded() {
    if (socket)
        socket->GetTransform().SetLocalPosition(SocketPlace);
}

void MWCStreetRamp::WhenCollisionEnter(const Engine::Collision2D& collision) {
    if (collision.collider)
        Hit(collision.collider->Owner());
}

void MWCStreetRamp::WhenTriggerEnter(Engine::Collider2D& other) {
    Hit(other.Owner());
}

void MWCStreetRamp::Hit(Engine::SceneObject& other) {
    // Recorded before the socket is offered anything, because `Receive` reads `skate` to find the
    // board it must switch back on.
    skate = Ref<Engine::SceneObject>(&other);
    // The name is matched in lower case and anywhere in the string, so "Skateboard_02" becomes
    // "skateboard_02" and counts as a board.
    if (Lower(other.Name()).find("skateboard") == std::string::npos || !socket)
        return;
    Ref<Extensions::MWESkateboard> board = other.Get<Extensions::MWESkateboard>();
    if (board)
        board->SetEnabled(false);
    Ref<MWDraggableObject> draggable = other.Get<MWDraggableObject>();
    // False both when the object cannot be dragged and when the socket refuses it; either way the
    // board is switched on again below.
    const bool taken = draggable && socket->Receive(*draggable);
    // A board the ramp does not take rolls on as a board: it must not stay switched off.
    if (!taken && board)
        board->SetEnabled(true);
}

void MWCStreetRamp::Receive(Ref<MWDraggableObject> draggable) {
    draggable->GetTransform().SetLocalEulerAngles({0, 0, 0});
    draggable->GetTransform().SetLocalScale({1, 1, 1});
    Ref<MWECharacterController> rider = draggable->GetInChildren<MWECharacterController>(true);
    if (rider) {
        SwitchCollider(rider.Get(), false);
        // Both hands are emptied before the trick starts, so the doll performs it holding nothing.
        for (const Ref<MWSocket>& hand : {rider->socketData.rightHand, rider->socketData.leftHand})
            if (hand)
                hand->DiscardAll();
        PlayOnce(*this, skateSound, {.at = this});
        // The number indexes `tricks`, so it must stay within 0 to 3; a new trick needs the range
        // and the array changed together. A 2 gives "Shake", which is also the trigger's name in
        // the animator.
        randomAnim = Engine::GameRandom().Range(0, 4);
        static const char* const tricks[4] = {"Backflip", "Normalflip", "Shake", "Stay"};
        animName = tricks[randomAnim];
        if (animator)
            animator->SetTrigger(animName);
    }
    if (skate)
        if (Ref<Extensions::MWESkateboard> board = skate->Get<Extensions::MWESkateboard>())
            board->SetEnabled(true);
    // Repeated after the board is switched on, so the doll's collider is off when this method
    // ends, whatever happened in between.
    SwitchCollider(rider.Get(), false);
}

// Looks for a polygon collider directly under the draggable instead of going through a rider, so
// it also copes with a board that leaves without a doll.
void MWCStreetRamp::Remove(Ref<MWDraggableObject> draggable) {
    if (Ref<Engine::PolygonCollider2D> body = draggable->GetInChildren<Engine::PolygonCollider2D>(true))
        body->SetEnabled(true);
}

// --- The trick socket.

void MWCStreetRampAnimTrigger::WhenStarted() {
    // `cc` is a registered field and may already hold a doll at the start.
    if (cc)
        cc->ChangeToStanding();
    socket->OnReceivedObject.Add<&MWCStreetRampAnimTrigger::SocketReceive>(this);
    socket->OnRemovedObject.Add<&MWCStreetRampAnimTrigger::SocketRemove>(this);
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCStreetRampAnimTrigger::RoomChange>(this);
    // Appearing and disappearing share one handler, so the part is reset at both moments.
    visibility.Watch(Get<Engine::Renderer>());
    visibility.OnBecameVisible.Add<&MWCStreetRampAnimTrigger::VisibilityChanged>(this);
    visibility.OnBecameInvisible.Add<&MWCStreetRampAnimTrigger::VisibilityChanged>(this);
}

void MWCStreetRampAnimTrigger::SocketReceive(Ref<MWDraggableObject> draggable) {
    draggable->GetTransform().SetLocalScale({1, 1, 1});
    // The previous doll is unsubscribed before `cc` is overwritten; otherwise it would go on
    // calling this part after another had taken its place.
    if (cc) {
        cc->ChangeToStanding();
        cc->OnBecameVisible.Remove<&MWCStreetRampAnimTrigger::OnCharacterBecameVisible>(this);
    }
    cc = draggable->GetInChildren<MWECharacterController>(true);
    if (cc)
        cc->OnBecameVisible.Add<&MWCStreetRampAnimTrigger::OnCharacterBecameVisible>(this);
}

void MWCStreetRampAnimTrigger::SocketRemove() {
    if (cc) {
        cc->ChangeToStanding();
        cc->OnBecameVisible.Remove<&MWCStreetRampAnimTrigger::OnCharacterBecameVisible>(this);
    }
    // With `cc` empty, the crouch and stand-up calls do nothing until another doll arrives.
    cc = {};
}

void MWCStreetRampAnimTrigger::CharacterCrouch() {
    if (cc)
        cc->ChangeToSit();
}

void MWCStreetRampAnimTrigger::CharacterStandUp() {
    if (cc)
        cc->ChangeToStanding();
}

void MWCStreetRampAnimTrigger::OnCharacterBecameVisible() {
    if (!cc)
        return;
    cc->GetTransform().SetLocalEulerAngles({0, 0, 0});
    cc->ChangeToStanding();
}

void MWCStreetRampAnimTrigger::RoomChange() {
    socket->DiscardAll();
}

void MWCStreetRampAnimTrigger::VisibilityChanged() {
    // The list is held by value, so the loop does not depend on the socket's own list staying
    // unchanged.
    const std::vector<Ref<MWDraggableObject>> riding = socket->DraggablesList();
    for (const Ref<MWDraggableObject>& item : riding) {
        if (!item)
            continue;
        if (Ref<MWECharacterController> rider = item->GetInChildren<MWECharacterController>(true))
            rider->GetTransform().SetLocalEulerAngles({0, 0, 0});
        item->GetTransform().SetLocalEulerAngles({0, 0, 0});
        if (Ref<MWECharacterController> figure = item->Get<MWECharacterController>())
            figure->ChangeToStanding();
    }
    // The part returns to its place before the socket lets go, so the riders are released there
    // and not wherever the animation had carried them.
    GetTransform().SetLocalPosition(MWCStreetRamp::SocketPlace);
    socket->RemoveAll();
}

MW_COMPONENT(MWCStreetRamp, MWBehaviour, animationGO, skateSound, randomAnim, animName);
MW_REGISTER(MWCStreetRampAnimTrigger, MWBehaviour) {
    MW_FIELDS(MWCStreetRampAnimTrigger, cc);
    // The two poses can be reached by these names, so a renamed method needs its string considered
    // too.
    type.Operation<&MWCStreetRampAnimTrigger::CharacterCrouch>("CharacterCrouch");
    type.Operation<&MWCStreetRampAnimTrigger::CharacterStandUp>("CharacterStandUp");
}

} // namespace Mirrowen::Locations
