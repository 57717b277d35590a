/*
 * The entry moves the camera between room and game and keeps the room's slider disabled in
 * between. The three tools react to hovering over the bear and work together through what they
 * share: the soap lists the bubbles it starts and the shower head stops them, and the shower head
 * sets the drips' `maxParticles`, which the dryer counts down. Washing and drying each run in a
 * slot that starts when the tool comes over the bear and stops when it leaves, so progress stays
 * in the picture's alpha and the particle count.
 */
#include "locations/house/bathroom/bear_bath.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/camera/mw_general_game_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "menus/shelf/bottom_menu.hpp"

namespace Mirrowen::Locations {

using Core::MWCameraManager;

// --- The entry.

void WMCBearMinigame::WhenStarted() {
    if (Fill(clickable))
        clickable->OnPointerDown.Add<&WMCBearMinigame::HandleTap>(this);
    if (closeButton)
        closeButton->OnPointerUp.Add<&WMCBearMinigame::HandleClose>(this);
}

// A load into an entry that has already started may come while the game is open, so the slider is
// given back here too.
void WMCBearMinigame::WhenLoaded() {
    if (HasStarted())
        ReleaseRoom();
}

// The slider flag sits on the room's record, not on this entry, and would stay set once the entry
// is gone.
void WMCBearMinigame::WhenDestroyed() {
    ReleaseRoom();
}

void WMCBearMinigame::HandleTap(Ref<MWBehaviour>, Vec2) {
    OpenGame();
}

void WMCBearMinigame::HandleClose(Ref<MWBehaviour>, Vec2) {
    CloseGame();
}

// Used for both directions, so the menu is hidden on the way back as well as on the way in.
void WMCBearMinigame::MoveCamera(Vec3 to) {
    if (auto* menu = Menus::BottomMenu::Instance().Get())
        menu->HideMenu(true);
    if (Ref<MWCameraManager> cameras = MWCameraManager::Instance) {
        if (Engine::Transform* t = cameras->CameraTransform())
            t->SetPosition(to);
        cameras->SetCameraXPosition(to.x);
        cameras->DropAllObjects();
    }
}

void WMCBearMinigame::OpenGame() {
    // The camera has to move first, because the screen edge worked out further down depends on
    // where it stands.
    MoveCamera(gamePos);
    if (game)
        game->SetActive(true);
    if (Ref<MWCameraManager> cameras = MWCameraManager::Instance)
        if (auto* room = cameras->CurrentRoom()) {
            // The name is kept rather than a pointer, and `ReleaseRoom` looks the room up by it
            // again.
            currentRoom = room->RoomName;
            // A slide would carry the camera back into the room's strip, away from the game.
            room->DisableSliderInThisRoom = true;
        }
    if (UI)
        if (Engine::Camera* camera = Engine::Camera::Main().Get()) {
            // The point halfway up the screen's left edge, in world units. With that edge at x =
            // -8 the column is placed at -6.5.
            const Vec3 edge = camera->ScreenToWorldPoint({0, static_cast<float>(Engine::Screen::Height() / 2), 0});
            UI->GetTransform().SetPosition({edge.x + 1.5f, edge.y, 0});
        }
}

void WMCBearMinigame::CloseGame() {
    MoveCamera(roomPos);
    if (game)
        game->SetActive(false);
    ReleaseRoom();
}

// An empty name means that no room has been noted yet. The name is kept afterwards, so a further
// call just clears the same flag again.
void WMCBearMinigame::ReleaseRoom() {
    if (currentRoom.empty() || !Core::MWGeneralGameManager::Instance)
        return;
    for (auto& room : Core::MWGeneralGameManager::Instance->rooms)
        if (room.RoomName == currentRoom)
            room.DisableSliderInThisRoom = false;
}

// --- The soap.

void MWCSoapController::WhenStarted() {
    auto draggable = Get<Core::MWDraggableObject>();
    if (!draggable)
        return;
    draggable->OnOverHoverEnter.Add<&MWCSoapController::HandleHoverEnter>(this);
    draggable->OnPointerDown.Add<&MWCSoapController::HandlePointerDown>(this);
    draggable->OnPointerUp.Add<&MWCSoapController::HandlePointerUp>(this);
    // Only a box can be resized this way. With any other collider the reference stays empty and
    // the press and release handlers do nothing.
    if (auto physics = draggable->Physics())
        boxCollider =
            Ref<Engine::BoxCollider2D>(dynamic_cast<Engine::BoxCollider2D*>(physics->DraggableCollider().Get()));
    // Read before the first press shrinks the box, as a release restores this size.
    if (boxCollider)
        restSize = boxCollider->Size();
}

void MWCSoapController::HandlePointerDown(Ref<MWBehaviour>, Vec2) {
    // Held, the soap senses the bear only under a small spot, so that it soaps the part it is over.
    if (boxCollider)
        boxCollider->SetSize({0.07f, 0.07f});
}

void MWCSoapController::HandlePointerUp(Ref<MWBehaviour>, Vec2) {
    if (boxCollider)
        boxCollider->SetSize(restSize);
}

void MWCSoapController::HandleHoverEnter(Ref<MWBehaviour>, Ref<Core::MWHovering> region) {
    if (!region)
        return;
    // A region without a particle system is left out, so what enters the list had one to play at
    // that moment.
    auto bubbles = region->GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    if (!bubbles || !bubbles->ParticleSystem())
        return;
    BublleParticleList.push_back(bubbles);
    bubbles->Play();
    bubbles->ParticleSystem()->Simulate(2); // a lather at once rather than a first bubble
}

// --- The shower head.

void MWCShowerController::WhenStarted() {
    if (dirtButton)
        dirtButton->OnPointerDown.Add<&MWCShowerController::HandleDirt>(this);
    if (auto draggable = Get<Core::MWDraggableObject>()) {
        draggable->OnOverHoverEnter.Add<&MWCShowerController::HandleHoverEnter>(this);
        draggable->OnOverHoverExit.Add<&MWCShowerController::HandleHoverExit>(this);
        // Letting go over the bear ends the spray just as moving off it does.
        draggable->OnOverHoverUp.Add<&MWCShowerController::HandleHoverExit>(this);
    }
}

void MWCShowerController::HandleDirt(Ref<MWBehaviour>, Vec2) {
    if (!bearDirtSprite)
        return;
    // Only the alpha changes; the picture keeps its tint. A wash under way reads the colour afresh
    // at each step and carries on from 1, but one that has already finished needs the shower head
    // to come over the bear again.
    Engine::Color c = bearDirtSprite->GetColor();
    c.a = 1;
    bearDirtSprite->SetColor(c);
}

void MWCShowerController::HandleHoverEnter(Ref<MWBehaviour>, Ref<Core::MWHovering>) {
    if (waterParticleSystem)
        waterParticleSystem->Play();
    washCorutine.Restart(this, Wash());
    if (soap)
        for (auto& bubbles : soap->BublleParticleList)
            if (bubbles)
                bubbles->Stop(true);
    if (vetParticleSystem && vetParticleSystem->ParticleSystem()) {
        // Set to the full count on every entry, so even a half-dried bear is soaking again.
        vetParticleSystem->ParticleSystem()->maxParticles = wetDrips;
        vetParticleSystem->Play();
    }
}

void MWCShowerController::HandleHoverExit(Ref<MWBehaviour>, Ref<Core::MWHovering>) {
    if (waterParticleSystem)
        waterParticleSystem->Stop();
    washCorutine.Stop();
}

Engine::Routine MWCShowerController::Wash() {
    while (bearDirtSprite && bearDirtSprite->GetColor().a > 0) {
        Engine::Color c = bearDirtSprite->GetColor();
        c.a = std::max(0.f, c.a - 0.005f);
        bearDirtSprite->SetColor(c);
        co_await Engine::Seconds(0.05f);
    }
}

// --- The hair dryer.

void MWCHairDryerController::WhenStarted() {
    if (auto draggable = Get<Core::MWDraggableObject>()) {
        draggable->OnPointerHold.Add<&MWCHairDryerController::HandleHold>(this);
        draggable->OnOverHoverEnter.Add<&MWCHairDryerController::HandleHoverEnter>(this);
        draggable->OnOverHoverExit.Add<&MWCHairDryerController::HandleHoverExit>(this);
    }
}

void MWCHairDryerController::HandleHold(Ref<MWBehaviour>, Vec2) {
    if (!bear)
        return;
    // A dryer at x = 3 with the bear at x = 1 is mirrored; at the same x it is not.
    const bool rightOfBear = WorldPositionX() > bear->GetTransform().Position().x;
    GetTransform().SetLocalScale({rightOfBear ? -1.f : 1.f, 1, 1});
}

void MWCHairDryerController::HandleHoverEnter(Ref<MWBehaviour>, Ref<Core::MWHovering>) {
    if (dryerParticleSystem)
        dryerParticleSystem->Play();
    if (vetParticleSystem && vetParticleSystem->ParticleSystem())
        dryCorutine.Restart(this, Dry());
}

void MWCHairDryerController::HandleHoverExit(Ref<MWBehaviour>, Ref<Core::MWHovering>) {
    if (dryerParticleSystem)
        dryerParticleSystem->Stop();
    dryCorutine.Stop();
    // Undoes the mirroring; the next hold event sets the side again.
    GetTransform().SetLocalScale({1, 1, 1});
}

// From 120 the count reaches 0 in 120 steps of 0.05 seconds, about 6 seconds, and the drips are
// stopped on the last one. Taken away earlier, the dryer leaves the count where it was and goes on
// from there next time. The references are tested again after each wait, as the drips may have
// gone meanwhile.
Engine::Routine MWCHairDryerController::Dry() {
    while (vetParticleSystem && vetParticleSystem->ParticleSystem() &&
           vetParticleSystem->ParticleSystem()->maxParticles >= 1) {
        Engine::ParticleSystem& drips = *vetParticleSystem->ParticleSystem();
        if (--drips.maxParticles == 0)
            vetParticleSystem->Stop(true);
        co_await Engine::Seconds(0.05f);
    }
}

MW_REGISTER(WMCBearMinigame, MWBehaviour) {
    MW_FIELDS(WMCBearMinigame, gamePos, roomPos, game, UI, closeButton);
    type.Operation<&WMCBearMinigame::CloseGame>("CloseGame");
    type.Operation<&WMCBearMinigame::OpenGame>("OpenGame");
}
// Nothing is listed for the soap: its collider and resting size are found anew in `WhenStarted`.
MW_COMPONENT(MWCSoapController, MWBehaviour);
MW_COMPONENT(MWCShowerController, MWBehaviour, waterParticleSystem, bearDirtSprite, dirtButton, vetParticleSystem,
             soap);
MW_COMPONENT(MWCHairDryerController, MWBehaviour, dryerParticleSystem, vetParticleSystem, bear);

} // namespace Mirrowen::Locations
