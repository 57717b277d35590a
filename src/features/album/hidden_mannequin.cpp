/*
 * Moves a reward mannequin between its waiting place, the floor of the room in view and the
 * scrollable list. The button's `Unlock` sets it on the floor, with the manager's count deciding
 * how far from the middle it stands. The first thing taken off it makes the button follow room
 * changes, and the next change sends it to the list through the scroller behaviour.
 * `isPlacedInScroller` guards against a second move there, and a mannequin already unlocked at
 * start skips the floor.
 */
#include "features/album/hidden_mannequin.hpp"

#include <cmath>

#include "core/camera/mw_camera_manager.hpp"
#include "core/rooms/mw_room.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/wearables/mannequin.hpp"
#include "menus/lists/scrollable_list.hpp"

namespace Mirrowen::Features {

MW_ENUM(UnlockButtonHiddenMannequin::MannequinType, Adult, Teen, Kid, Baby);
MW_COMPONENT(UnlockButtonHiddenMannequin, BaseUnlockButton, spawnPositionOffset, mainCamera, mannequin, toBeDestroyed,
             sortingGroup, mannequinType, isPlacedInScroller, defaultParent, scrollBehaviour, stand);
MW_COMPONENT(HiddenMannequinManager, MWBehaviour, numberOffMannequinsSpawned);
MW_COMPONENT(HiddenMannequinScrollerBehaviour, MWBehaviour, scroller, placementDataOnUnlock);

// `n` counts from 0; odd numbers go left and even ones right, with `k` giving the distance in
// steps. For limits -4 and 6 the middle is 1, so n = 3 gives k = 2 and x = 1 - 2.5 = -1.5. The
// result is not held within the limits.
float UnlockButtonHiddenMannequin::SpawnX(int n, float leftLimit, float rightLimit) {
    const float middle = leftLimit + (rightLimit - leftLimit) / 2;
    const int k = (n + 1) / 2;
    return middle + static_cast<float>(k) * 1.25f * (n % 2 == 0 ? 1.f : -1.f);
}

bool UnlockButtonHiddenMannequin::ShouldBeUnlocked() {
    return objectTag && ObjectUniqueTag::Live(objectTag)->IsUnlocked();
}

void UnlockButtonHiddenMannequin::WhenCreated() {
    BaseUnlockButton::WhenCreated();
    // It is the button's parent that moves, here and into the list, so whatever else hangs under
    // that holder goes along.
    Engine::Transform* holder = GetTransform().Parent();
    if (!ShouldBeUnlocked() && holder)
        if (Ref<Engine::Transform> waiting = defaultParent.GetTarget<Engine::Transform>())
            holder->SetParent(waiting.Get(), true);
}

void UnlockButtonHiddenMannequin::WhenStarted() {
    BaseUnlockButton::WhenStarted();
    // Unlocked in an earlier session, or otherwise before this start: the mannequin goes straight
    // to the list without standing on a floor.
    if (ShouldBeUnlocked() && !isPlacedInScroller)
        ToTheList();
    if (!mannequin)
        return;
    // Taking off any one of these pieces counts as playing with the mannequin and leads to
    // `OnRemovedObject`.
    const Extensions::MWECharacterController::CharacterSocketData& s = mannequin->socketData;
    for (const Ref<MWSocket>& socket :
         {s.outfit, s.hat, s.shoes, s.accesory, s.glasses, s.gloveLeft, s.gloveRight, s.mask, s.neck, s.wig})
        if (socket)
            socket->OnRemovedObject.Add<&UnlockButtonHiddenMannequin::OnRemovedObject>(this);
}

// The floor is recognised by its edge radius: the first edge collider under the current room with
// a radius over 1. The result is empty without a camera manager, a current room or such an edge.
Ref<Engine::EdgeCollider2D> UnlockButtonHiddenMannequin::GetFirstEdgeCollider() const {
    Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    Core::RoomInformations* room = cameras ? cameras->CurrentRoom() : nullptr;
    if (!room || !room->room)
        return {};
    for (const Ref<Engine::EdgeCollider2D>& edge : room->room->Owner().GetAllInChildren<Engine::EdgeCollider2D>(true))
        if (edge->EdgeRadius() > 1)
            return edge;
    return {};
}

void UnlockButtonHiddenMannequin::Unlock(bool newState) {
    // Only the change from locked to unlocked places the mannequin, so unlocking it again does not
    // pull it back to the floor. The base class is called last: with no mannequin or no floor the
    // call returns early and the button stays locked.
    if (!IsUnlocked() && newState) {
        // A mannequin unlocked while the child plays stands on the floor of the room in view.
        if (!mannequin)
            return;
        if (!mainCamera)
            mainCamera = Engine::Camera::Main();
        Ref<Engine::EdgeCollider2D> floor = GetFirstEdgeCollider();
        if (!floor)
            return;
        // Needs no null check, because a floor is found only when the camera manager and its
        // current room exist.
        Core::RoomInformations* room = Core::MWCameraManager::Instance->CurrentRoom();
        int n = 0;
        if (HiddenMannequinManager::Instance) {
            // The count is read before it is raised, so the first mannequin in a room gets 0 and
            // stands in the middle. Without a manager `n` stays 0.
            n = HiddenMannequinManager::Instance->numberOffMannequinsSpawned;
            HiddenMannequinManager::Instance->MannequinSpawned();
        }
        Engine::Transform& stands = mannequin->GetTransform();
        stands.SetPosition({SpawnX(n, room->leftLimit, room->rightLimit), 0.4f, 0});
        stands.SetParent(&floor->GetTransform(), true);
    }
    BaseUnlockButton::Unlock(newState);
}

void UnlockButtonHiddenMannequin::MoveButtonBackAndUnlock() {
    shouldMoveToMenu = false;
    BaseUnlockButton::MoveButtonBackAndUnlock();
}

// The argument is ignored and the base always receives true. Clearing `isPlacedInScroller` lets
// the mannequin enter the list again after a later unlock.
void UnlockButtonHiddenMannequin::MoveButtonAndLock(bool) {
    BaseUnlockButton::MoveButtonAndLock(true);
    isPlacedInScroller = false;
    HideObject();
}

void UnlockButtonHiddenMannequin::HideObject() {
    // Out of the way means far above its parent; the object itself stays active.
    if (mannequin)
        mannequin->GetTransform().SetLocalPosition({0, 900, 0});
}

// Despite the flag's name nothing is destroyed: the mannequin stays where it stands until the room
// changes. Further removals return at once, and `followsRooms_` keeps the room event from being
// subscribed twice.
void UnlockButtonHiddenMannequin::OnRemovedObject() {
    if (toBeDestroyed)
        return;
    toBeDestroyed = true;
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get(); cameras && !followsRooms_) {
        followsRooms_ = true;
        cameras->onRoomChanged.Add<&UnlockButtonHiddenMannequin::RoomChanged>(this);
    }
}

void UnlockButtonHiddenMannequin::RoomChanged() {
    // The subscription outlives the move to the list, so later room changes arrive here and must
    // do nothing.
    if (!isPlacedInScroller)
        ToTheList();
}

void UnlockButtonHiddenMannequin::ToTheList() {
    // Set before the move, so that a following room change does not repeat it.
    isPlacedInScroller = true;
    if (Ref<HiddenMannequinScrollerBehaviour> list = scrollBehaviour.GetTarget<HiddenMannequinScrollerBehaviour>())
        list->MoveMannequinToScroller(*this);
}

// The count goes back to 0 on every room change as well as here, so spawning starts again from the
// middle in each room.
void HiddenMannequinManager::WhenStarted() {
    Instance = Ref<HiddenMannequinManager>(this);
    numberOffMannequinsSpawned = 0;
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomChanged.Add<&HiddenMannequinManager::RoomChanged>(this);
}

void HiddenMannequinManager::WhenDestroyed() {
    if (Instance.Get() == this)
        Instance = {};
}

void HiddenMannequinScrollerBehaviour::MoveMannequinToScroller(UnlockButtonHiddenMannequin& button) {
    Engine::Transform* holder = button.GetTransform().Parent();
    // Returning here also leaves the side unchanged for the next mannequin.
    if (!holder)
        return;
    // Added first and positioned afterwards, so the local position set below has the last word
    // over what the list does with the holder.
    if (Ref<Menus::MWEScrollableObjectList> list = scroller.GetTarget<Menus::MWEScrollableObjectList>())
        list->AddItem(*holder);
    using Type = UnlockButtonHiddenMannequin::MannequinType;
    // Only adults and babies get a set position, each type with its own height; teens and kids
    // stay where the list puts them. A baby also gets its stand shown.
    if (button.mannequinType == Type::Adult) {
        holder->SetLocalPosition({placementDataOnUnlock, -2.99f, 0});
    } else if (button.mannequinType == Type::Baby) {
        if (button.stand)
            button.stand->SetActive(true);
        holder->SetLocalPosition({placementDataOnUnlock, -2.494f, 0});
    }
    // The side changes after every mannequin, whatever its type. Starting from 1, an adult lands
    // at 1 and a second one at -1, but with a teen between them both adults land at 1.
    placementDataOnUnlock = -placementDataOnUnlock;
    if (button.sortingGroup)
        button.sortingGroup->sortingOrder = 1;
}

} // namespace Mirrowen::Features
