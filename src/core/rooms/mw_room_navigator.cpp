/*
 * Runs the arrow's two-frame animation and the change of room, both built on timed waits. A tap
 * goes from HandlePointerClick through ChangeAfterPunch to ChangeRoom, which can also be called
 * directly. ChangeRoom switches the collider off, asks the camera manager for the remembered room
 * or for goToRoom, and schedules the collider's return.
 */
#include "core/rooms/mw_room_navigator.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/runtime/game_services.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/timed_calls.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Core {

MW_REGISTER(MWRoomNavigator, MWClickableObject) {
    type.Fields<&MWRoomNavigator::arrowSprites, &MWRoomNavigator::delay, &MWRoomNavigator::goToRoom,
                &MWRoomNavigator::spriteRenderer, &MWRoomNavigator::startLocation,
                &MWRoomNavigator::keepRelativeCameraPosition, &MWRoomNavigator::ignoreAutomaticRoomChange,
                &MWRoomNavigator::ignoreRoomChangeByDraggable, &MWRoomNavigator::navigateToLastRoom>(
        "arrowSprites", "delay", "goToRoom", "spriteRenderer", "startLocation", "keepRelativeCameraPosition",
        "ignoreAutomaticRoomChange", "ignoreRoomChangeByDraggable", "navigateToLastRoom");
}

namespace {

constexpr float FrameTime = 0.5f;
constexpr float ColliderPause = 2;
constexpr float PunchTime = 0.2f;

bool GameHasStarted() {
    Ref<MWGameManager> game = MWGameManager::Instance();
    return game && game->GameStarted();
}

const IRememberedRoom* Memory() {
    // The first manager that implements the interface answers. When none does, the null result
    // sends ChangeRoom on to goToRoom.
    if (Ref<MWGameManager> game = MWGameManager::Instance())
        for (const auto& m : game->managers)
            if (auto* memory = dynamic_cast<const IRememberedRoom*>(m.Get()))
                return memory;
    return nullptr;
}

float RelativeX(const RoomInformations& room, float x) {
    const float span = room.rightLimit - room.leftLimit;
    return span == 0 ? 0.f : std::clamp((x - room.leftLimit) / span, 0.f, 1.f);
}

} // namespace

void MWRoomNavigator::WhenStarted() {
    if (!spriteRenderer)
        spriteRenderer = Get<Engine::SpriteRenderer>();
    SetCollider(true);
    OnPointerDown.Add<&MWRoomNavigator::HandlePointerClick>(this);
    if (spriteRenderer)
        EnableArrow1();
}

void MWRoomNavigator::SetCollider(bool enabled) {
    if (Ref<Engine::Collider2D> c = EventCollider())
        c->SetEnabled(enabled);
}

void MWRoomNavigator::EnableArrow1() {
    if (!arrowSprites.empty() && spriteRenderer)
        spriteRenderer->SetSprite(arrowSprites[0]);
    // Each frame schedules the other, so one call from WhenStarted keeps the animation going.
    Engine::After(*this, FrameTime, &MWRoomNavigator::EnableArrow2);
}

void MWRoomNavigator::EnableArrow2() {
    if (arrowSprites.size() >= 2 && spriteRenderer)
        spriteRenderer->SetSprite(arrowSprites[1]);
    Engine::After(*this, FrameTime, &MWRoomNavigator::EnableArrow1);
}

void MWRoomNavigator::EnableCollider() {
    SetCollider(true);
}

void MWRoomNavigator::HandlePointerClick(Ref<MWBehaviour>, Vec2) {
    if (!GameHasStarted())
        return;
    Engine::Tween::PunchScale(*this, {1.1f, 1.1f, 0}, PunchTime);
    // The collider is still on during the punch, so another tap can come in; restarting the one
    // slot leaves a single change pending.
    pendingChange_.Restart(this, ChangeAfterPunch());
}

Engine::Routine MWRoomNavigator::ChangeAfterPunch() {
    co_await Engine::Seconds(PunchTime);
    ChangeRoom(true, false);
}

void MWRoomNavigator::ChangeRoom(bool useDelay, bool isCalledByDraggable) {
    // A refused call returns before the collider is switched off, so the arrow still takes taps.
    if (isCalledByDraggable && ignoreRoomChangeByDraggable)
        return;
    SetCollider(false);
    Ref<MWCameraManager> camera = MWCameraManager::Instance;
    bool arrived = false;
    if (navigateToLastRoom && camera)
        if (const IRememberedRoom* memory = Memory()) {
            const std::string name = memory->LastRoomName();
            // An empty name, or false from GoToRoom, leaves arrived false and the goToRoom branch
            // below takes over. The configured delay is not used on this path.
            arrived = !name.empty() && camera->GoToRoom(name, memory->LastRoomPercent(), 0);
        }
    if (!arrived && camera) {
        if (keepRelativeCameraPosition)
            if (const RoomInformations* here = camera->CurrentRoom())
                startLocation = RelativeX(*here, here->navigator);
        camera->GoToRoom(&goToRoom, startLocation, useDelay ? delay : 0);
    }
    Engine::After(*this, ColliderPause, &MWRoomNavigator::EnableCollider);
    if (Engine::Time() > lastGarbageCollect) {
        // A change at 12 s stores 13, so another arrow's change at 12.4 s skips the clean-up.
        lastGarbageCollect = Engine::Time() + 1;
        // Calling an empty std::function throws, hence the test.
        if (GameServices::releaseUnusedMemory)
            GameServices::releaseUnusedMemory();
    }
}

} // namespace Mirrowen::Core
