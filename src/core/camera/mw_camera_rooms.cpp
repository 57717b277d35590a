// The camera half of the camera manager: set-up, the finger slide with its inertia, the edge scroll and the room
// changes with the camera's placement in the new room.
#include <algorithm>
#include <cmath>

#include "core/camera/mw_camera_bounds.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/rooms/mw_room.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"

namespace Mirrowen::Core {

namespace {

constexpr float WidestAspect = 1.7777778f; // 16:9; wider screens get bars at the sides
constexpr int OverlayLayer = 1;            // drawn by the overlay camera above everything else
constexpr float EdgeBand = 100;            // pixels

float ClampUnit(float v) {
    return std::clamp(v, 0.f, 1.f);
}

// Both sizes are cast before the division, since an integer division would turn 1920 by 1080 into
// 1.
float ScreenAspect() {
    return static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
}

void SetCameraX(Engine::Transform& t, float x) {
    const Vec3 p = t.Position();
    t.SetPosition({x, p.y, p.z});
}

} // namespace

Engine::Camera* MWCameraManager::GameCamera() const {
    return Engine::Camera::Main().Get();
}

Engine::Transform* MWCameraManager::CameraTransform() const {
    Engine::Camera* camera = GameCamera();
    return camera ? &camera->GetTransform() : nullptr;
}

MWCameraBounds* MWCameraManager::CameraBounds() const {
    Engine::Camera* camera = GameCamera();
    return camera ? camera->Get<MWCameraBounds>().Get() : nullptr;
}

// Gives 0 without a camera or its bounds, and ClampToRoom then limits the camera's centre to the
// bare room edges.
float MWCameraManager::HalfCameraWidth() const {
    MWCameraBounds* bounds = CameraBounds();
    return bounds ? bounds->Rect().width / 2 : 0.f;
}

MWGeneralGameManager* MWCameraManager::General() const {
    return MWGeneralGameManager::Instance.Get();
}

Engine::Ref<Engine::Behaviour> MWCameraManager::CurrentMutableRoom() {
    RoomInformations* room = CurrentRoom();
    return room ? Engine::Ref<Engine::Behaviour>(room->room.Get()) : Engine::Ref<Engine::Behaviour>();
}

// The index is checked against the table on each call, and -1 means that no room has been entered
// yet. The pointer leads into the rooms vector itself, so it must not be kept across a change of
// that table.
RoomInformations* MWCameraManager::CurrentRoom() const {
    MWGeneralGameManager* general = General();
    if (!general || currentRoom < 0 || currentRoom >= static_cast<int>(general->rooms.size()))
        return nullptr;
    return &general->rooms[static_cast<std::size_t>(currentRoom)];
}

Vec2 MWCameraManager::ScreenToWorld(Vec2 screen) const {
    Engine::Camera* camera = GameCamera();
    if (!camera)
        return screen;
    const Vec3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y};
}

// Converting a point adds the camera's own position. Subtracting the converted screen origin
// cancels it, which leaves the movement alone in world units.
Vec2 MWCameraManager::ScreenToWorldMovement(Vec2 delta) const {
    return ScreenToWorld(delta) - ScreenToWorld({});
}

void MWCameraManager::HandleStart() {
    // Each handler is removed before it is added, so a repeated start does not subscribe it twice.
    // HandleDisable removes both.
    MWSharingHooks::onBeforeSave.Remove<&MWCameraManager::LetGoOfEverything>(this);
    MWSharingHooks::onBeforeSave.Add<&MWCameraManager::LetGoOfEverything>(this);
    // What is held or still in the air belongs to no room, so a save would lose it and a restore of the rooms would
    // leave it beside its restored copy: before either, it is let go or put down into its room.
    MWSharingHooks::onBeforeLoad.Remove<&MWCameraManager::LetGoOfEverything>(this);
    MWSharingHooks::onBeforeLoad.Add<&MWCameraManager::LetGoOfEverything>(this);
    Engine::Camera* camera = GameCamera();
    if (!camera)
        return;
    const float a = ScreenAspect();
    if (a > WidestAspect) {
        // On a 2400 by 1080 screen the aspect is 2.222, so r is 0.8 and the picture starts at 0.1,
        // with equal bars left and right.
        const float r = WidestAspect / a;
        camera->rect = {(1 - r) / 2, 0, r, 1};
    }
    auto* overlay = Engine::SceneObject::Create("OverlayCamera", camera->GetScene());
    overlay->GetTransform().SetParent(&camera->GetTransform(), false);
    overlay->GetTransform().SetLocalPosition({});
    auto& top = overlay->Add<Engine::Camera>();
    top.orthographicSize = camera->orthographicSize;
    // Clearing nothing and drawing one depth later lays the overlay on top of the finished game
    // picture instead of wiping it.
    top.clearFlags = Engine::CameraClear::Nothing;
    top.depth = camera->depth + 1;
    top.cullingMask = {1u << OverlayLayer};
    top.farClipPlane = camera->farClipPlane;
    // Without this the game camera would draw the overlay layer as well, and its objects would
    // appear twice.
    camera->cullingMask.value &= ~(1u << OverlayLayer);
}

void MWCameraManager::ShowFirstRoomNow() {
    MWGeneralGameManager* general = General();
    if (general && !general->rooms.empty())
        GoToRoom(&general->rooms.front(), 0.5f, 0);
}

void MWCameraManager::SendRoomChangedEvent() {
    if (RoomInformations* room = CurrentRoom())
        onRoomChanged.Raise(*room);
}

// Room changes.

bool MWCameraManager::GoToRoom(std::string_view room, float startLocation, float delay) {
    MWGeneralGameManager* general = General();
    RoomInformations* entry = general ? general->ReturnReferencedRoom(room) : nullptr;
    if (!entry)
        return false;
    GoToRoom(entry, startLocation, delay);
    return true;
}

void MWCameraManager::GoToRoom(const RoomInformations* roomInfo, float startLocation, float delay) {
    MWGeneralGameManager* general = General();
    // Runs before the delay is looked at, so a delayed change to the start room empties the
    // fingers at once.
    if (general && general->IsStartRoom(roomInfo))
        DropAllObjects();
    Ref<MWGameManager> game = MWGameManager::Instance();
    // Any new request cancels the waiting one, even a request that then finds the camera already
    // in its room.
    if (game)
        game->eventsDispatcher.RemoveTimedEvent<&MWCameraManager::DelayedStep>(this);
    if (delay != 0) {
        delayedRoom = roomInfo ? roomInfo->RoomName : std::string();
        delayedRoomLocation = startLocation;
        if (game)
            game->eventsDispatcher.AddTimedEvent<&MWCameraManager::DelayedStep>(this, delay, false);
        return;
    }
    RoomInformations* r = general ? general->ReturnReferencedRoom(roomInfo) : nullptr;
    // The comparison is exact, so callers must pass the literal -0.1f. Any other negative value
    // enters the room again and raises its events, keeping the remembered x.
    if (startLocation == -0.1f && r && r == CurrentRoom())
        return;
    if (!r) {
        Engine::LogError("Room is null");
        return;
    }
    // Handlers of the room events run each in their own guard: a failing one is logged and the change completes.
    EnterRoom(*r, startLocation);
}

void MWCameraManager::DelayedStep(MWGameManager::TimedEventsDispatcher::TimedEvent&) {
    // Removed before the room is entered: a room handler may itself ask for a delayed change, and
    // a removal afterwards would cancel that new one.
    if (Ref<MWGameManager> game = MWGameManager::Instance())
        game->eventsDispatcher.RemoveTimedEvent<&MWCameraManager::DelayedStep>(this);
    MWGeneralGameManager* general = General();
    RoomInformations* r = general ? general->ReturnReferencedRoom(delayedRoom) : nullptr;
    if (r && r == CurrentRoom())
        return;
    if (!r) {
        Engine::LogError("Room is null");
        return;
    }
    EnterRoom(*r, delayedRoomLocation);
}

void MWCameraManager::EnterRoom(RoomInformations& room, float startLocation) {
    // The subtraction is valid only for an element of the rooms table, so callers pass what
    // ReturnReferencedRoom gave them, not a copy. The index is set before the event, so handlers
    // already see the new room as current.
    currentRoom = static_cast<int>(&room - General()->rooms.data());
    onRoomChanged.Raise(room);
    // Looked up again because a handler of onRoomChanged may have changed the room meanwhile.
    if (RoomInformations* placed = CurrentRoom()) {
        SetToDefaultPosition(*placed, startLocation);
        onRoomAfterChanged.Raise(*placed);
    }
}

// Placement, slide and scroll.

float MWCameraManager::ClampToRoom(const RoomInformations& room, float x) const {
    const float h = HalfCameraWidth();
    // With limits -10 and 10 and a half width of 4, the centre stays within -6 and 6, so the view
    // does not pass the room's edges.
    const float low = room.leftLimit + h, high = room.rightLimit - h;
    if (x < low)
        return low;
    if (x > high)
        return high;
    return x;
}

void MWCameraManager::NoteCameraMoved(float x) {
    const bool moved = x != lastCameraPositionX;
    // Stored before the event, so a handler that moves the camera again is compared with this x
    // and not with the old one.
    lastCameraPositionX = x;
    if (moved)
        onCameraMoved.Raise(x);
}

void MWCameraManager::SetToDefaultPosition(RoomInformations& room, float position) {
    Engine::Camera* camera = GameCamera();
    if (!camera)
        return;
    // The room's own aspect, its width over the view's height. A room 15 wide at orthographic size
    // 5 gives 1.5; on a 16:9 screen the picture then takes 0.844 of the width, starting at 0.078.
    const float ra = (room.rightLimit - room.leftLimit) / (2 * camera->orthographicSize);
    const float a = ScreenAspect();
    if (a < ra)
        camera->rect = {0, 0, 1, 1};
    else if (a > ra)
        camera->rect = {(1 - ra / a) / 2, 0, ra / a, 1};
    if (position >= 0)
        room.navigator = room.leftLimit + std::min(position, 1.f) * (room.rightLimit - room.leftLimit);
    room.navigator = ClampToRoom(room, room.navigator);
    SetCameraX(camera->GetTransform(), room.navigator);
    // The slide's target is set to where the camera now stands, otherwise the next Slide would
    // pull it back toward the old room's target.
    cameraXPosition = camera->GetTransform().Position().x;
    NoteCameraMoved(cameraXPosition);
}

void MWCameraManager::Slide(Vec2 positionDelta, float speedMul) {
    // PointerHold and SlidePass can both slide in one frame. The first call wins, so a held
    // finger's movement goes before the inertia.
    if (slideFrame == Engine::FrameCount())
        return;
    slideFrame = Engine::FrameCount();
    RoomInformations* room = CurrentRoom();
    Engine::Transform* t = CameraTransform();
    if (!room || !t)
        return;
    cameraXPosition += ScreenToWorldMovement(positionDelta).x;
    if (room->DisableSliderInThisRoom)
        return;
    // Clamping the target itself keeps a drag past the edge from piling up distance that would
    // have to be dragged back first.
    cameraXPosition = ClampToRoom(*room, cameraXPosition);
    const float x = t->Position().x;
    // At speedMul 1 and 60 frames a second the share is 1 and the camera reaches its target at
    // once; at 120 it covers half the distance each frame.
    SetCameraX(*t, x + (cameraXPosition - x) * ClampUnit(speedMul * 60 * Engine::DeltaTime()));
    room->navigator = t->Position().x;
    NoteCameraMoved(room->navigator);
}

bool MWCameraManager::Scroll(Vec2 pos) {
    RoomInformations* room = CurrentRoom();
    Engine::Transform* t = CameraTransform();
    if (!room || !t || room->DisableSliderInThisRoom)
        return false;
    if (scrollFrame == Engine::FrameCount())
        return false;
    // Marked before the position is checked, so the first finger tried uses up the frame even when
    // it is not near an edge.
    scrollFrame = Engine::FrameCount();
    if (ScreenToWorld(pos).y < 0)
        return false;
    const float width = static_cast<float>(Engine::Screen::Width());
    float s = 0;
    if (pos.x < EdgeBand) {
        // The pull grows with the square of the closeness: 50 pixels from the edge gives a quarter
        // of the full strength.
        const float u = (EdgeBand - pos.x) / EdgeBand;
        s = -scrollSpeed * u * u;
    } else if (pos.x > width - EdgeBand) {
        const float u = (pos.x - (width - EdgeBand)) / EdgeBand;
        s = scrollSpeed * u * u;
    } else {
        return false;
    }
    const float x = t->Position().x;
    const float target = ClampToRoom(*room, x + scrollSpeed * s);
    SetCameraX(*t, x + (target - x) * ClampUnit(Engine::DeltaTime() * 30));
    // Slide's target follows the scroll, so the camera does not glide back once the scrolling
    // stops.
    cameraXPosition = t->Position().x;
    room->navigator = cameraXPosition;
    NoteCameraMoved(cameraXPosition);
    return true;
}

void MWCameraManager::SlidePass() {
    // Walked by index with the size read anew, because a handler of onPointerStay may change the
    // table and would invalidate an iterator.
    for (std::size_t i = 0; i < inputsWithObjects.size(); ++i)
        if (const Engine::Touch* touch = Engine::Input::FindTouch(inputsWithObjects[i].fingerId)) {
            const Vec2 p = touch->position;
            Scroll(p);
            onPointerStay.Raise(p);
        }
    const float dt = Engine::DeltaTime();
    // The inertia loses about 13 percent a frame at 60 frames a second, and is cut to 0 below 0.05
    // so that the glide comes to an end.
    LerpDelta += (0 - LerpDelta) * ClampUnit(dt * 8);
    if (std::abs(LerpDelta) < 0.05f)
        LerpDelta = 0;
    if (inputsWithoutObjects.empty()) {
        Slide({LerpDelta, 0}, 1);
        return;
    }
    // Only the finger that has been longest on empty space steers; further ones wait in the table.
    const Engine::Touch* touch = Engine::Input::FindTouch(inputsWithoutObjects.front());
    if (!touch)
        return;
    // Rescales the touch's movement to this frame's length: 10 pixels over 1/30 s become 5 in a
    // frame of 1/60 s. A touch time of 0 gives no finite number, and the movement is then used as
    // it is.
    float k = dt / touch->deltaTime;
    if (!std::isfinite(k))
        k = 1;
    const Vec2 m = touch->deltaPosition * k;
    const Vec2 p = touch->position;
    if (ScreenToWorld(p).y > 0) {
        // The inertia eases toward the finger's speed, so the camera glides on after the finger
        // lifts. The sign is turned because the room follows the finger: 30 pixels to the left
        // bring it from 0 to 8 at 60 frames a second.
        LerpDelta += (-m.x - LerpDelta) * ClampUnit(dt * 16);
        Slide(-m, 1);
    } else {
        Slide({LerpDelta, 0}, 1);
        onUnderMoved.Raise(-m);
    }
    // Fingers holding objects have already raised this event in the loop above.
    if (inputsWithObjects.empty())
        onPointerStay.Raise(p);
}

void MWCameraManager::UpdateCrop() {
    Engine::Camera* camera = GameCamera();
    RoomInformations* room = CurrentRoom();
    if (!camera || !room)
        return;
    const float ra = (room->rightLimit - room->leftLimit) / (2 * camera->orthographicSize);
    const float a = ScreenAspect();
    // The margin scales with the aspects, so a rounding difference between equal ones does not
    // leave a hairline bar.
    const bool equal = std::abs(a - ra) < 1e-6f * std::max(std::abs(a), std::abs(ra));
    if (equal || a <= ra)
        camera->rect = {0, 0, 1, 1};
    else
        camera->rect = {(1 - ra / a) / 2, 0, ra / a, 1};
}

void MWCameraManager::HitCamera() {
    if (MWCameraBounds* bounds = CameraBounds())
        bounds->Shake();
}

} // namespace Mirrowen::Core
