// What the finger and the sockets do to a pet: picked up with a sound, turned to face the way it is carried, held
// still, tapped twice; seated on seats and in dolls' hands, laid in beds, and stood up again.
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/time/clock.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/pets/pet.hpp"
#include "extensions/pets/pet_poses.hpp"

namespace Mirrowen::Extensions {

namespace {

// Compares whole tag names. A null socket has no tag and gives false, so the three socket checks
// further down accept one.
bool HasAnyTag(const MWSocket* socket, std::initializer_list<const char*> names) {
    if (!socket)
        return false;
    for (const char* n : names)
        if (socket->socketTag.name == n)
            return true;
    return false;
}

} // namespace

// --- Pointer.

void MWEPetController::OnPointerDown(Ref<MWBehaviour>, Vec2 position) {
    // Gives the first OnPointerDrag of this hold an x to compare with.
    holdXPos = position.x;
    ChangeState(CharState::Standing, false, true);
    OnPointerDownEvent.Raise(Ref<MWBehaviour>(this));
    touch.Down(WorldPosition());
    if (Ref<MWEPetDataHolder> data = MWEPetDataHolder::Instance)
        data->PlayPickupSound(*this);
}

void MWEPetController::OnPointerDrag(Ref<MWBehaviour>, Vec2 position) {
    // Dragging does not mirror a seated pet. holdXPos is left alone here, so the first drag after
    // standing up compares with the x from before the pet sat.
    if (_charState == CharState::Sitting) {
        GetTransform().SetLocalScale({1, 1, 1});
        return;
    }
    // Faces the way the finger moved since the last drag call: from x 5 to 3 the difference is 2,
    // so left holds and the x scale becomes -1. A bird is mirrored the other way round and gets 1.
    // No movement counts as rightward.
    const bool left = holdXPos - position.x > 0;
    const bool mirrored = bodyType == PetBodyType::Bird ? !left : left;
    GetTransform().SetLocalScale({mirrored ? -1.f : 1.f, 1, 1});
    holdXPos = position.x;
}

void MWEPetController::OnPointerHold(Ref<MWBehaviour>, Vec2) {
    if (touch.HeldStill(WorldPosition(), Engine::DeltaTime()))
        OnHoldNotMovedEvent.Raise(Ref<MWBehaviour>(this));
}

void MWEPetController::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    // Undoes the mirroring left by the last drag.
    GetTransform().SetLocalScale({1, 1, 1});
    Ref<MWSocket> socket = draggableObject ? draggableObject->CurrentSocketParent() : nullptr;
    // Sits in a seat that takes the pet and stands when there is no socket. In another kind of
    // socket, a bed for instance, the pose stays as it is.
    if (socket && IsSittingSocket(socket.Get()) && socket->CanRecieve(*draggableObject))
        ChangeState(CharState::Sitting, false, true);
    else if (!socket)
        ChangeState(CharState::Standing, false, true);
    if (touch.DoubleTapped(Engine::Time(), OnDoubleClickEvent.Count() > 0))
        OnDoubleClickEvent.Raise(Ref<MWBehaviour>(this));
    // Raised last, so listeners find the pose already settled.
    OnPointerUpEvent.Raise(Ref<MWBehaviour>(this));
}

// --- Sockets.

bool MWEPetController::IsSittingSocket(const MWSocket* socket) {
    // Dolls' hands are in this list too, so a pet in a hand sits.
    return HasAnyTag(socket,
                     {"Default\\CharSitArea", "Default\\CharLeftHand", "Default\\CharRightHand", "Pets\\PetSitArea",
                      "Pets\\PetSit_Dog", "Pets\\PetSit_Cat", "Pets\\PetSit_Hamster", "Pets\\PetSit_Bird"});
}
bool MWEPetController::IsSleepingSocket(const MWSocket* socket) {
    return HasAnyTag(socket, {"Default\\CharSleepAreaLeft", "Default\\CharSleepAreaRight"});
}
bool MWEPetController::IsHandSocket(const MWSocket* socket) {
    return HasAnyTag(socket, {"Default\\CharLeftHand", "Default\\CharRightHand"});
}

void MWEPetController::OnOverSocketEnter(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    // Sits while still hovering, before the socket has received the pet, but only where it would
    // be accepted.
    if (socket && draggableObject && IsSittingSocket(socket.Get()) && socket->CanRecieve(*draggableObject))
        ChangeState(CharState::Sitting, false, false);
}

void MWEPetController::OnOverSocketUp(Ref<MWBehaviour>, Ref<MWSocket>) {
    touch.ReleasedOverSocket();
}

void MWEPetController::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    Ref<MWSocket> current = draggableObject ? draggableObject->CurrentSocketParent() : nullptr;
    if (touch.StandsUpOnExit(socket.Get(), current.Get()))
        ChangeState(CharState::Standing, false, true);
}

void MWEPetController::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket)
        return;
    if (IsSittingSocket(socket.Get())) {
        ChangeState(CharState::Sitting, false, true);
        SortOnSeat(*socket, draggableObject.Get());
    }
    if (IsSleepingSocket(socket.Get()))
        ChangeState(CharState::Sleeping, false, true);
    // Not an alternative to the seat case: a hand passes both, so the pet has already sat down
    // when its holder is looked up.
    if (IsHandSocket(socket.Get())) {
        character = socket->GetInParent<MWECharacterController>(true);
        if (ac)
            playSound();
    }
}

void MWEPetController::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket>) {
    // Without a holder, as after a seat or a bed, there is nothing to stop or let go of.
    if (!character)
        return;
    stopSound();
    LetGoOfCharacter();
}

void MWEPetController::LetGoOfCharacter() {
    character = nullptr;
}

bool MWEPetController::FeetsBelowGround() {
    return FeetBelowGround(draggableObject.Get());
}

} // namespace Mirrowen::Extensions
