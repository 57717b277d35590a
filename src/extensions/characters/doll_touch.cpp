// What the finger and the sockets do to a doll: picked up (also off the shelf), held still, tapped twice, dropped
// onto the open shelf; seated, laid in bed and stood up again by the sockets it passes over.
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_share_item.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/tags/mw_tags_definitions.hpp"
#include "engine/time/clock.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_poses.hpp"

namespace Mirrowen::Extensions {

using Core::DefaultSocketTags;

// --- Pointer.

void MWECharacterController::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // Taken off the shelf: carried by the finger from where it is, not back to a saved place.
    if (Visibility())
        PlaceMarkerAtBounds(true);
    if (Core::IBottomMenu* menu = Core::IBottomMenu::Instance(); menu && draggableObject)
        if (menu->RemoveIfInMenu(GetGroupString(), Owner())) {
            draggableObject->IgnoreSamePositionCheck();
            if (Ref<Core::MWSprites> sprites = draggableObject->Sprites())
                sprites->SetScale({1, 1});
            RestoreState(false);
        }
    // Each press stands the doll up first, even one taken out of a seat or bed. If it is let go
    // over a seat again, the release picks the sitting pose anew.
    ChangeState(CharState::Standing, false);
    if (draggableObject && draggableObject->Physics())
        draggableObject->Physics()->UpdateDragCollider(false, true);
    CheckMenu();
    OnPointerDownEvent.Raise(Ref<MWBehaviour>(this));
    // Comes last, so the start position is read after the shelf, pose and listener work above. A
    // shift made by those steps then does not count as the finger moving the doll.
    touch.Down(WorldPosition());
}

void MWECharacterController::OnPointerHold(Ref<MWBehaviour>, Vec2) {
    if (touch.HeldStill(WorldPosition(), Engine::DeltaTime()))
        OnHoldNotMovedEvent.Raise(Ref<MWBehaviour>(this));
}

void MWECharacterController::OnPointerDrag(Ref<MWBehaviour>, Vec2) {
    CheckMenu();
}

void MWECharacterController::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    Ref<MWSocket> socket = draggableObject ? draggableObject->CurrentSocketParent() : nullptr;
    // A seat or bed that can take the doll makes it sit, and no socket makes it stand. Over any
    // other socket the pose stays as it is. Sleeping is not chosen here but when a bed socket
    // receives the doll.
    if (socket && IsSeatOrBed(*socket) && socket->CanRecieve(*draggableObject))
        ChangeState(CharState::Sitting, false);
    else if (!socket)
        ChangeState(CharState::Standing, false);
    if (Ref<MWECharacterDataHolder> data = MWECharacterDataHolder::Instance)
        data->LoadSprites(*this); // the outline of the pose it was let go in
    TakePlaceholderBack();
    const float now = Engine::Time();
    // The shelf takes the doll only when it is over no socket, its feet are below the ground line
    // and the shelf is open. Such a drop skips the double tap test but still starts a pair:
    // dropped at 10.0 s and released elsewhere at 10.2 s, the doll counts as tapped twice if
    // someone listens.
    if (!socket && FeetsBelowGround() && Core::IBottomMenu::ShelfOpen()) {
        ForceAddToMenu(true, false, true);
        onManualAddToMenu.Raise(Ref<MWBehaviour>(this));
        touch.Released(now);
    } else if (touch.DoubleTapped(now, OnDoubleClickEvent.Count() > 0)) {
        OnDoubleClickEvent.Raise(Ref<MWBehaviour>(this));
    }
    OnPointerUpEvent.Raise(Ref<MWBehaviour>(this));
}

// --- Sockets.

bool MWECharacterController::IsSeatOrBed(const MWSocket& socket) {
    return socket.socketTag.IsEqual(DefaultSocketTags::CharSitArea) ||
           socket.socketTag.IsEqual(DefaultSocketTags::CharSleepAreaLeft) ||
           socket.socketTag.IsEqual(DefaultSocketTags::CharSleepAreaRight);
}

void MWECharacterController::OnOverSocketEnter(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    // Seats the doll while it is still being dragged, before any release, but only where the
    // socket could really take it.
    if (socket && draggableObject && IsSeatOrBed(*socket) && socket->CanRecieve(*draggableObject))
        ChangeState(CharState::Sitting, false);
}

void MWECharacterController::OnOverSocketUp(Ref<MWBehaviour>, Ref<MWSocket>) {
    // Sets a flag that the next socket exit uses up, so that exit does not stand the doll up.
    touch.ReleasedOverSocket();
}

void MWECharacterController::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    // Both hand sockets are switched on at every exit, whether or not the doll then stands up.
    for (const Ref<MWSocket>& hand : {socketData.leftHand, socketData.rightHand})
        if (hand)
            hand->Owner().SetActive(true);
    Ref<MWSocket> current = draggableObject ? draggableObject->CurrentSocketParent() : nullptr;
    // The question also clears the release flag, so it must be asked exactly once per exit.
    if (touch.StandsUpOnExit(socket.Get(), current.Get()))
        ChangeState(CharState::Standing, false);
}

void MWECharacterController::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket)
        return;
    if (socket->socketTag.IsEqual(DefaultSocketTags::CharSitArea)) {
        // The order matters: the doll is already sitting when the seat sorts its figures, so it is
        // sorted in its sitting pose.
        RefitSupportAtRestScale();
        ChangeState(CharState::Sitting, false);
        SortOnSeat(*socket, draggableObject.Get());
    } else if (socket->socketTag.IsEqual(DefaultSocketTags::CharSleepAreaLeft) ||
               socket->socketTag.IsEqual(DefaultSocketTags::CharSleepAreaRight)) {
        ChangeState(CharState::Sleeping, false);
    }
}

bool MWECharacterController::ShouldIgnoreSocket(Ref<MWSocket> socket) {
    if (!socket)
        return false;
    // A baby passes over sockets that belong to a child or another baby, but not those of an
    // adult. A socket with no doll above it is not ignored.
    if (Ref<MWECharacterController> owner = socket->GetInParent<MWECharacterController>(true))
        return bodyType == CharacterBodyType::Baby &&
               (owner->bodyType == CharacterBodyType::Child || owner->bodyType == CharacterBodyType::Baby);
    return false;
}

bool MWECharacterController::SocketIgnoreChecks(MWDraggableObject& draggable) {
    // A baby doll does not take pets. The hand sockets' check and the discard on receipt both rest
    // on this rule.
    return bodyType == CharacterBodyType::Baby && Core::IsAPet(draggable.Owner());
}

bool MWECharacterController::SocketIgnoreChecks_Hands(Ref<MWDraggableObject> draggable, Vec2) {
    return draggable && SocketIgnoreChecks(*draggable);
}

void MWECharacterController::SocketRecieve(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    if (!draggable)
        return;
    Engine::SceneObject& object = draggable->Owner();
    // The mask is compared with itself because all bits of DontSave must be present. Such an
    // object leaves here, before the flag changes and the discard below.
    if ((object.HideFlags() & Engine::HideFlags::DontSave) == Engine::HideFlags::DontSave)
        return;
    Ref<Core::MWShareItem> share = draggable->Get<Core::MWShareItem>();
    // Without enabled sharing one flag is added and the others stay; with it, all flags are
    // cleared.
    if (!share || !share->enabledSharing)
        object.SetHideFlags(object.HideFlags() | Engine::HideFlags::DontSaveInBuild);
    else
        object.SetHideFlags(Engine::HideFlags::None);
    // The thing is already in the socket by now, so it is put out again. A sender that is not a
    // socket discards nothing.
    if (SocketIgnoreChecks(*draggable))
        if (auto* socket = dynamic_cast<MWSocket*>(sender.Get()))
            socket->Discard(*draggable);
}

} // namespace Mirrowen::Extensions
