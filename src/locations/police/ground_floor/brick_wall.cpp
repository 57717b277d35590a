#include "locations/police/ground_floor/brick_wall.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "locations/police/ground_floor/cell_door.hpp"

namespace Mirrowen::Locations {

namespace {

constexpr int Top = MWCPoliceBricks::Slots - 1;

void SetBox(const Ref<Engine::BoxCollider2D>& box, bool on) {
    if (box)
        box->SetEnabled(on);
}

} // namespace

void MWCPoliceBricks::WhenStarted() {
    Engine::StartRoutine(*this, Start());
}

Routine MWCPoliceBricks::Start() {
    cellDoor = cellDoorR.GetTarget<MWCPoliceCellDoor>();
    GetTransform().SetLocalScale({1.001f, 1, 1});
    for (const Ref<MWSocket>& s : Owner().GetAllInChildren<MWSocket>())
        s->OnReceivedObject.Add<&MWCPoliceBricks::Sockets_OnReceivedObject>(this);
    if (clickable)
        clickable->OnPointerDown.Add<&MWCPoliceBricks::Clickable_OnPointerDown>(this);
    if (socketPoster) {
        socketPoster->OnReceivedObject.Add<&MWCPoliceBricks::SocketPoster_OnReceivedObject>(this);
        socketPoster->OnRemovedObject.Add<&MWCPoliceBricks::SocketPoster_OnRemovedObject>(this);
    }
    if (const Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCPoliceBricks::OnRoomChange>(this);
    co_await Seconds(0.2f);
    // A scale of exactly 1 ends the start phase: from now on a hung poster closes the empty places.
    GetTransform().SetLocalScale({1, 1, 1});
}

Ref<MWSocket> MWCPoliceBricks::Slot(int i) const {
    if (i < 0 || i >= static_cast<int>(bricksList.size()) || !bricksList[i])
        return nullptr;
    return bricksList[i]->Get<MWSocket>();
}

Ref<Engine::BoxCollider2D> MWCPoliceBricks::SlotBox(int i) const {
    if (i < 0 || i >= static_cast<int>(bricksList.size()) || !bricksList[i])
        return nullptr;
    return bricksList[i]->Get<Engine::BoxCollider2D>();
}

Ref<MWDraggableObject> MWCPoliceBricks::BrickIn(int i) const {
    const Ref<MWSocket> slot = Slot(i);
    return slot ? slot->FirstChild() : nullptr;
}

void MWCPoliceBricks::ShowWay(bool shown) {
    if (Engine::SceneObject* way = goTo)
        way->SetActive(shown);
}

void MWCPoliceBricks::SetTapTarget(bool on) {
    if (clickable)
        SetBox(clickable->Get<Engine::BoxCollider2D>(), on);
}

// The wall grows one place at a time, from the bottom; at the ninth it is full.
void MWCPoliceBricks::Sockets_OnReceivedObject() {
    SetTapTarget(true);
    ShowWay(false);
    const Ref<Engine::BoxCollider2D> box = SlotBox(index);
    if (box && box->Enabled() && BrickIn(index) && index < Top) {
        ++index;
        SetBox(SlotBox(index), true);
    }
}

void MWCPoliceBricks::Clickable_OnPointerDown() {
    Engine::StartRoutine(*this, BricksFall());
}

// The top brick first, one every quarter second; then the way behind shows and the places are as at first.
Routine MWCPoliceBricks::BricksFall() {
    SetTapTarget(false);
    if (coll)
        coll->SetIsTrigger(false);
    for (int i = Top; i >= 0; --i) {
        if (index != 0 && BrickIn(i)) {
            isFalling = true;
            co_await Seconds(0.25f);
            if (const Ref<MWDraggableObject> brick = BrickIn(i)) {
                // A brick that a hiding place locked is let go with every collider on.
                brick->SetColliders(true);
                Slot(i)->DiscardAll();
            }
        }
        SetBox(SlotBox(i), false);
        if (i == 0) {
            SocketsDefault();
            OnEscapeRouteRevealed();
        }
    }
    co_await Seconds(0.1f);
    if (cellDoor && !cellDoor->isOpened)
        cellDoor->DisableColl();
}

void MWCPoliceBricks::SocketsDefault() {
    SetBox(SlotBox(0), true);
    index = 0;
    ShowWay(true);
    isFalling = false;
}

// While the poster hangs the wall cannot be brought down, and once the start is over no brick goes in behind it.
void MWCPoliceBricks::SocketPoster_OnReceivedObject() {
    SetTapTarget(false);
    ShowWay(false);
    if (GetTransform().LocalScale().x != 1)
        return;
    for (int i = 0; i < static_cast<int>(bricksList.size()); ++i)
        if (const Ref<MWSocket> slot = Slot(i); slot && slot->Count() == 0)
            slot->maxAcceptedItems = 0;
}

void MWCPoliceBricks::SocketPoster_OnRemovedObject() {
    SetTapTarget(true);
    ShowWay(!BrickIn(0));
    for (int i = 0; i < static_cast<int>(bricksList.size()); ++i)
        if (const Ref<MWSocket> slot = Slot(i))
            slot->maxAcceptedItems = 1;
}

// The next place follows the bricks that stand in the wall, counted from the bottom: a wall built before a restart
// grows on and falls as it would have.
void MWCPoliceBricks::CountBricks() {
    int filled = 0;
    while (filled < static_cast<int>(bricksList.size()) && BrickIn(filled))
        ++filled;
    index = filled < Top ? filled : Top;
    if (filled > 0)
        SetBox(SlotBox(index), true);
}

void MWCPoliceBricks::AfterLoad() {
    if (isFalling)
        After(*this, 0.25f, &MWCPoliceBricks::DiscardAll);
    isEmpty = !BrickIn(0);
    if (isEmpty)
        ShowWay(true);
    if (!isFalling)
        CountBricks();
}

void MWCPoliceBricks::DiscardAll() {
    for (int i = Top; i >= 0; --i)
        if (const Ref<MWDraggableObject> brick = BrickIn(i)) {
            SetBox(SlotBox(i), false);
            brick->SetColliders(true);
            Slot(i)->DiscardAll();
        }
    SocketsDefault();
}

// Coming up from the basement brings the wall down, and the poster with it.
void MWCPoliceBricks::OnRoomChange(const Core::RoomInformations& room) {
    if (prevName == "BasementRoom" && room.RoomName == "GroundFloorRoom") {
        if (socketPoster && socketPoster->Count() > 0)
            socketPoster->DiscardAll();
        for (int i = 0; i < static_cast<int>(bricksList.size()); ++i)
            if (BrickIn(i))
                Engine::StartRoutine(*this, BricksFall());
    }
    prevName = room.RoomName;
}

MW_REGISTER(MWCPoliceBricks, MWBehaviour) {
    MW_FIELDS(MWCPoliceBricks, bricksList, clickable, goTo, socketPoster, coll, cellDoorR, isFalling, isEmpty);
    type.Operation<&MWCPoliceBricks::DiscardAll>("DiscardAll");
    type.Operation<&MWCPoliceBricks::SocketsDefault>("SocketsDefault");
}

MW_COMPONENT(MWCPoliceBricksDummy, MWBehaviour);

} // namespace Mirrowen::Locations
