/*
 * Holds prizes behind their locks and brings them out once won: figures go to the menu, things
 * drop onto the floor of the room in view. The locks for things share PrizeThingLock, which parks
 * the prize and asks the subclass's Drop to place it; when Drop fails, dropPending stays set and
 * the next room change tries again. GiftUnlockTag passes the reveal of a hidden gift on to the
 * unlock tag it names.
 */
#include "features/rewards/prize_locks.hpp"

#include <cmath>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "extensions/characters/doll.hpp"
#include "features/rewards/hidden_gift.hpp"
#include "features/rewards/room_floor.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(UnlockButtonHiddenCharacter, BaseUnlockButton);
MW_COMPONENT(UnlockButtonHiddenGiftCharacter, UnlockButtonHiddenCharacter);
MW_COMPONENT(UnlockButtonHiddenGiftObject, BaseUnlockButton, originalPosition);
MW_COMPONENT(UnlockButtonHiddenObject, BaseUnlockButton, spawnPositionOffset, mainCamera);
MW_COMPONENT(GiftUnlockTag, MWBehaviour, tag);

namespace {
// A kinematic body is not pulled by gravity, so a parked prize stays put; a dynamic one can fall.
// A prize without physics or body is left as it is.
void SetKinematic(MWDraggableObject& draggable, bool kinematic) {
    if (Ref<Core::MWPhysics> physics = draggable.Physics())
        if (Ref<Engine::Rigidbody2D> body = physics->Rigidbody2D())
            body->SetBodyType(kinematic ? Engine::RigidbodyType2D::Kinematic : Engine::RigidbodyType2D::Dynamic);
}
} // namespace

// ---------------------------------------------------------------------------------------------------- figures

void UnlockButtonHiddenCharacter::WhenStarted() {
    // Swapped for the live tag before the base starts, so that the base works with that one.
    objectTag = ObjectUniqueTag::Live(objectTag);
    BaseUnlockButton::WhenStarted();
}

void UnlockButtonHiddenCharacter::MoveButtonAndLock(bool moveToMenu) {
    BaseUnlockButton::MoveButtonAndLock(moveToMenu);
    if (!moveToMenu)
        return;
    // A character already in the menu is not added a second time.
    if (const Ref<Extensions::MWECharacterController> character = CharacterOnParent();
        character && !character->IsInMenu())
        character->ForceAddToMenu(true, false, false);
}

void UnlockButtonHiddenCharacter::Unlock(bool showParticle) {
    // Set before the base call, so that the base finds it when it runs.
    shouldMoveToMenu = true;
    BaseUnlockButton::Unlock(showParticle);
}

void UnlockButtonHiddenCharacter::Lock() {
    MoveButtonAndLock(true);
    MoveToMenu();
}

bool UnlockButtonHiddenCharacter::CanShow() const {
    // The cast is needed because ShouldBeUnlocked is not const while CanShow is.
    return const_cast<UnlockButtonHiddenCharacter*>(this)->ShouldBeUnlocked();
}

// ---------------------------------------------------------------------------------------------------- things

void PrizeThingLock::WhenStarted() {
    objectTag = ObjectUniqueTag::Live(objectTag);
    BaseUnlockButton::WhenStarted();
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomChanged.Add<&PrizeThingLock::RoomChanged>(this);
    // A prize unlocked in a room without a floor, or while the game was away, may still be parked.
    if (IsUnlocked())
        if (const Ref<MWDraggableObject> prize = Prize(); prize && prize->GetTransform().LocalPosition() == ParkedAt)
            dropPending = !Drop();
}

void PrizeThingLock::MoveButtonAndLock(bool moveToMenu) {
    BaseUnlockButton::MoveButtonAndLock(moveToMenu);
    // A prize locked again must not fall at a later room change because of an earlier unlock.
    dropPending = false;
    if (const Ref<MWDraggableObject> prize = Prize()) {
        SetKinematic(*prize, true);
        prize->GetTransform().SetLocalPosition(ParkedAt);
    }
}

void PrizeThingLock::MoveButtonBackAndUnlock() {
    // Things go to a floor, not to the menu, whatever the flag held before.
    shouldMoveToMenu = false;
    BaseUnlockButton::MoveButtonBackAndUnlock();
}

void PrizeThingLock::Unlock(bool showParticle) {
    // Asked before the base unlocks, while the old state still shows; an unlock repeated on a free
    // prize does not drop it again.
    if (!IsUnlocked() && showParticle)
        dropPending = !Drop();
    BaseUnlockButton::Unlock(showParticle);
}

// The camera takes its place in the new room after the change is told: the drop waits for the timed calls.
void PrizeThingLock::RoomChanged() {
    // The flag is checked again when the call runs: the prize may have been locked or dropped in
    // between, and then Drop is not called.
    if (dropPending)
        After(*this, 0, [this] { dropPending = dropPending && !Drop(); });
}

bool PrizeThingLock::DropOn(Engine::SceneObject& floor, Vec3 at) {
    const Ref<MWDraggableObject> prize = Prize();
    if (!prize)
        return false;
    // The parent changes before the position is set, so the prize ends at the given world point.
    // The body turns dynamic before the drop begins.
    prize->GetTransform().SetParent(&floor.GetTransform(), true);
    prize->GetTransform().SetPosition(at);
    SetKinematic(*prize, false);
    prize->BeginDrop();
    return true;
}

void UnlockButtonHiddenGiftObject::WhenStarted() {
    // Read before the base start, which may lock and park things or call Drop, and Drop needs this
    // position.
    if (Engine::Transform* parent = GetTransform().Parent())
        originalPosition = parent->Position();
    PrizeThingLock::WhenStarted();
}

bool UnlockButtonHiddenGiftObject::Drop() {
    Engine::SceneObject* floor = Prize() ? FloorOfRoomInView() : nullptr;
    return floor && DropOn(*floor, originalPosition);
}

void UnlockButtonHiddenObject::WhenStarted() {
    PrizeThingLock::WhenStarted();
    if (!mainCamera)
        if (const Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
            mainCamera = Ref<Engine::Camera>(cameras->GameCamera());
}

bool UnlockButtonHiddenObject::Drop() {
    if (!Prize())
        return false;
    // Looked up here as well, because the base start can call Drop before WhenStarted has filled
    // in the camera.
    if (!mainCamera)
        if (const Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
            mainCamera = Ref<Engine::Camera>(cameras->GameCamera());
    Engine::SceneObject* floor = FloorOfRoomInView();
    if (!floor || !mainCamera)
        return false;
    const float x = mainCamera->GetTransform().Position().x;
    float radius = 0;
    if (const Ref<Engine::EdgeCollider2D> edge = floor->Get<Engine::EdgeCollider2D>())
        radius = edge->EdgeRadius();
    // Just above the floor's edge, under the middle of the view: with the camera at x 12, a floor
    // at y -4, an edge radius of 0.5 and no offset, the prize starts at (12, -3.2, 0). The depth
    // comes from the offset alone.
    const Vec3 at{x + spawnPositionOffset.x, floor->GetTransform().Position().y + radius + 0.3f + spawnPositionOffset.y,
                  spawnPositionOffset.z};
    return DropOn(*floor, at);
}

// ---------------------------------------------------------------------------------------------------- gifts

void GiftUnlockTag::WhenCreated() {
    if (const Ref<MWGiftItem> gift = Get<MWGiftItem>())
        gift->GiftUnlocked.Add<&GiftUnlockTag::Revealed>(this);
}

// The picture has done its work on the choice screen: the figure itself comes out from behind her lock.
void GiftUnlockTag::Revealed() {
    // Runs for a chosen gift and for one restored after a load alike. Without a live tag or the
    // tags' behaviour, nothing is unlocked, but the picture still goes.
    const Ref<ObjectUniqueTag> live = ObjectUniqueTag::Live(tag);
    if (PersistentUnlockTagsBehaviour* tags = PersistentUnlockTagsBehaviour::Instance(); tags && live)
        tags->Unlock(*live);
    Owner().SetActive(false);
}

} // namespace Mirrowen::Features
