/*
 * Runs a round of the tooth game and the tray for pulled teeth. StartGame resets the props, lets
 * the teeth deal themselves, then takes over the camera, the interface and the room's slider;
 * EndGame gives these back. The deal adds the points to be earned to badTeeth, and fixed defects
 * report theirs through FixedATooth, which compares the two sums to move the meter. At its last
 * position the meter starts a delayed EndGame. The pliers' hasTooth flag links tooth and tray:
 * pulling sets it, and touching the tray with the tip clears it.
 */
#include "locations/street/dentist_game/dentist_game.hpp"

#include <cmath>
#include <limits>

#include "core/camera/mw_camera_manager.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "locations/street/dentist_game/tooth.hpp"
#include "locations/street/shared/prop_controller.hpp"
#include "menus/shelf/bottom_menu.hpp"

namespace Mirrowen::Locations {

using Core::MWCameraManager;
using Engine::Ease;
using Engine::Tween;

namespace {

// A deal that found nothing to mend is dealt again, up to this many times.
constexpr int dealTries = 50;

float FlatDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

// --- Wiring and the game's life.

void MWCStreetDentistMiniGameManager::WhenStarted() {
    if (gameStarterClickable)
        gameStarterClickable->OnPointerDown.Add<&MWCStreetDentistMiniGameManager::HandleClick>(this);
    StartRoutine(*this, Wiring());
}

// The body is hidden two frames after the start rather than at once, and stays up if a game has
// begun by then.
Routine MWCStreetDentistMiniGameManager::Wiring() {
    co_await NextFrame();
    co_await NextFrame();
    if (miniGameBody && !isPlaying)
        miniGameBody->SetActive(false);
    if (holeRemover)
        if (Ref<MWClickableObject> drill = holeRemover->Get<MWClickableObject>())
            drill->OnPointerUp.Add<&MWCStreetDentistMiniGameManager::DrillReleased>(this);
    if (Ref<MWCameraManager> cameras = MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCStreetDentistMiniGameManager::HandleRoomChanged>(this);
}

void MWCStreetDentistMiniGameManager::HandleClick() {
    StartGame();
}

// The reset comes first, so the teeth are dealt before the body is switched on.
void MWCStreetDentistMiniGameManager::StartGame() {
    RestartGame();
    if (miniGameBody)
        miniGameBody->SetActive(true);
    if (gameUI)
        gameUI->SetActive(true);
    // Starting again while the handle is held keeps the one already taken; EndGame and
    // WhenDestroyed let it go.
    if (!_hideHandle.IsHeld() && _scriptableHandle)
        _hideHandle = _scriptableHandle->GetHandle();
    isPlaying = true;
    if (Ref<Menus::BottomMenu> menu = Menus::BottomMenu::Instance())
        menu->HideMenu(true);
    if (Ref<MWCameraManager> cameras = MWCameraManager::Instance) {
        if (Engine::Transform* camera = cameras->CameraTransform())
            camera->SetPosition(camPos);
        cameras->SetCameraXPosition(camPos.x);
        cameras->DropAllObjects();
        if (Core::RoomInformations* current = cameras->CurrentRoom()) {
            // The room is remembered by name rather than by pointer, and GameRoom looks it up
            // afresh when the slider is to be given back.
            gameRoom = current->RoomName;
            current->DisableSliderInThisRoom = true;
        }
    }
}

// Null when no game has noted a room yet or the general manager is gone, so callers test the
// result.
Core::RoomInformations* MWCStreetDentistMiniGameManager::GameRoom() const {
    if (gameRoom.empty())
        return nullptr;
    Ref<Core::MWGeneralGameManager> general = Core::MWGeneralGameManager::Instance;
    return general ? general->ReturnReferencedRoom(gameRoom) : nullptr;
}

void MWCStreetDentistMiniGameManager::RestartGame() {
    // The meter's first child is the celebration that FixedATooth switches on at the end; a new
    // round hides it again.
    if (toothMeter && toothMeter->GetTransform().ChildCount() > 0)
        toothMeter->GetTransform().Child(0)->Owner().SetActive(false);
    if (tray)
        tray->Init(*this);
    if (pliers)
        pliers->hasTooth = false;
    // The sums must be zero before Deal, which adds the new round's points to badTeeth.
    fixedTeeth = 0;
    toothMeterState = 0;
    badTeeth = 0;
    if (toothMeter) {
        Tween::Stop(*toothMeter);
        if (!toothMeterStatePositions.empty())
            Tween::Move(*toothMeter, toothMeterStatePositions[0], 1);
        if (!toothMeterStates.empty())
            if (Ref<Engine::SpriteRenderer> picture = toothMeter->Get<Engine::SpriteRenderer>())
                picture->SetSprite(toothMeterStates[0]);
    }
    Deal();
    for (const Ref<MWCStreetDentistMiniGameTool>& tool : {cavityRemover, holeRemover, toothBrush, pliers})
        if (tool)
            tool->ResetTool();
    if (pliers) {
        // The order of the pliers' children matters: the first is the jaw that PullOutTooth turns,
        // the third the pulled tooth shown between the jaws.
        Engine::Transform& p = pliers->GetTransform();
        if (p.ChildCount() > 0)
            p.Child(0)->SetLocalEulerAngles({0, 0, 0});
        if (p.ChildCount() > 2)
            p.Child(2)->Owner().SetActive(false);
    }
    if (tray)
        tray->InstaHide();
    // The drill's sound controller is made once and kept for later rounds.
    if (!drillAc && holeRemoverTrigger)
        drillAc = KeepController(*this, drillSound, true, false);
    brushedToothCount = 0;
    // These clickables carry the hold sounds whose volume SetScrubFactor and SetBrushFactor
    // change. Until they are fetched here, those methods do nothing.
    cavityClickable = cavityRemover ? cavityRemover->Get<MWClickableObject>() : Ref<MWClickableObject>();
    brushClickable = toothBrush ? toothBrush->Get<MWClickableObject>() : Ref<MWClickableObject>();
}

void MWCStreetDentistMiniGameManager::Deal() {
    std::vector<Ref<MWCStreetDentistMiniGameTooth>> teeth;
    if (teethParent)
        teeth = teethParent->Owner().GetAllInChildren<MWCStreetDentistMiniGameTooth>(true);
    // A mouth with nothing to mend could never be won: it is dealt again.
    for (int attempt = 0; attempt < dealTries && !teeth.empty() && (attempt == 0 || badTeeth == 0); ++attempt) {
        // Each try starts again from zero, so the points of a rejected deal are not carried over.
        badTeeth = 0;
        for (const Ref<MWCStreetDentistMiniGameTooth>& tooth : teeth) {
            // Undoes what the last round may have left: a pulled tooth has its picture and box off
            // and its scale at zero, and a brushed one has its box off.
            tooth->Owner().SetActive(true);
            if (Ref<Engine::SpriteRenderer> picture = tooth->Get<Engine::SpriteRenderer>())
                picture->SetEnabled(true);
            tooth->GetTransform().SetLocalScale({1, 1, 1});
            if (Ref<Engine::BoxCollider2D> box = tooth->Get<Engine::BoxCollider2D>())
                box->SetEnabled(true);
            // Spawn chooses the tooth's defects and adds their points to badTeeth.
            tooth->Spawn(*this);
        }
    }
}

// setCameraBack is true when the won game closes by itself. On a room change or a save it is
// false, and the camera is left alone.
void MWCStreetDentistMiniGameManager::EndGame(bool setCameraBack) {
    // The delayed close, a room change and a save can each arrive after the game has ended; the
    // later call then does nothing.
    if (!isPlaying)
        return;
    _hideHandle.Dispose();
    StopDrillSound();
    if (gameUI)
        gameUI->SetActive(false);
    if (Ref<Menus::BottomMenu> menu = Menus::BottomMenu::Instance())
        menu->HideMenu(false);
    if (setCameraBack)
        if (Ref<MWCameraManager> cameras = MWCameraManager::Instance) {
            if (Engine::Transform* camera = cameras->CameraTransform())
                camera->SetPosition({camPos.x, 3.84f, camPos.z});
            cameras->SetCameraXPosition(camPos.x);
        }
    if (Core::RoomInformations* room = GameRoom())
        room->DisableSliderInThisRoom = false;
    if (miniGameBody)
        miniGameBody->SetActive(false);
    isPlaying = false;
}

// --- The meter.

int MWCStreetDentistMiniGameManager::MeterStateFor(int fixed, int total) {
    // Earned points are scaled to fifths and one is taken off. With 10 points dealt, 1 earned
    // gives 0.5 and state -1, 5 give 2.5 and state 1, and 10 give 5 and state 4.
    const float product = static_cast<float>(fixed) / static_cast<float>(total) * 5.f;
    // Zero of zero is not a number and counts as no progress.
    if (std::isnan(product))
        return -1;
    // Points earned of a total of zero give infinity, which must not be cast to int, so the result
    // is capped.
    if (product >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max() - 1;
    return static_cast<int>(product) - 1;
}

void MWCStreetDentistMiniGameManager::FixedATooth(int points) {
    fixedTeeth += points;
    int s = MeterStateFor(fixedTeeth, badTeeth);
    // The meter never steps back, and points that do not reach the next fifth leave it alone: of
    // 20 dealt, 8 earned give state 1, and 11 still give state 1.
    if (s <= toothMeterState)
        return;
    const int last = static_cast<int>(toothMeterStatePositions.size()) - 1;
    // A state beyond the list is held at the last position. With five positions the last is state
    // 4, which takes every dealt point.
    toothMeterState = std::min(s, std::max(last, 0));
    if (toothMeter) {
        Tween::Stop(*toothMeter);
        if (toothMeterState < static_cast<int>(toothMeterStatePositions.size()))
            Tween::Move(*toothMeter, toothMeterStatePositions[toothMeterState], 1);
        if (toothMeterState < static_cast<int>(toothMeterStates.size()))
            if (Ref<Engine::SpriteRenderer> picture = toothMeter->Get<Engine::SpriteRenderer>())
                picture->SetSprite(toothMeterStates[toothMeterState]);
    }
    // With no positions, last is -1 while the state is held at 0 or above, so no celebration
    // starts.
    if (toothMeterState != last || !toothMeter)
        return;
    // The delay lets the meter's one-second move finish before it is punched.
    Tween::PunchScale(*toothMeter, {0.4f, 0.4f, 0}, 1).Delay(1.01f);
    Tween::PunchRotation(*toothMeter, {0, 0, 15}, 0.5f).Delay(1.01f);
    PlayOnce(*this, victorySound);
    if (toothMeter->GetTransform().ChildCount() > 0) {
        Engine::SceneObject& party = toothMeter->GetTransform().Child(0)->Owner();
        party.SetActive(true);
        StartRoutine(*this, DelayedEndGame(Ref<Engine::SceneObject>(&party)));
    } else {
        StartRoutine(*this, DelayedEndGame({}));
    }
}

// Waits for the celebration's particles to end and then one second more; without particles, just
// the second.
Routine MWCStreetDentistMiniGameManager::DelayedEndGame(Ref<Engine::SceneObject> partGO) {
    Ref<Engine::ParticleSystem> particles = partGO ? partGO->GetInChildren<Engine::ParticleSystem>(true) : nullptr;
    while (particles && particles->IsPlaying())
        co_await NextFrame();
    co_await Seconds(1);
    EndGame(true);
}

// --- Sounds.

void MWCStreetDentistMiniGameManager::PlayDrillSound() {
    // A drill already sounding is not started over when it reaches another hole.
    if (drillAc && !drillAc->IsPlaying())
        drillAc->Play();
}

void MWCStreetDentistMiniGameManager::StopDrillSound() {
    if (drillAc && drillAc->IsPlaying())
        drillAc->Stop();
}

void MWCStreetDentistMiniGameManager::SetScrubFactor(float factor) {
    if (cavityClickable)
        cavityClickable->pointerHoldSoundvolume = factor;
}

void MWCStreetDentistMiniGameManager::SetBrushFactor(float factor) {
    if (brushClickable)
        brushClickable->pointerHoldSoundvolume = factor;
}

void MWCStreetDentistMiniGameManager::PlayScrubSound() {
    SetScrubFactor(1);
}

void MWCStreetDentistMiniGameManager::StopScrubSound() {
    SetScrubFactor(0);
}

void MWCStreetDentistMiniGameManager::PlayBrushSound() {
    // The brush can touch several teeth at once, so touches are counted. Entering A and then B
    // gives 1 and 2; leaving A gives 1 and the sound stays; leaving B gives 0 and mutes it. Each
    // enter therefore needs its exit.
    if (brushedToothCount++ == 0)
        SetBrushFactor(1);
}

void MWCStreetDentistMiniGameManager::StopBrushSound() {
    if (brushedToothCount-- == 1)
        SetBrushFactor(0);
}

void MWCStreetDentistMiniGameManager::DrillReleased() {
    StopDrillSound();
}

// --- Leaving, saving, loading.

void MWCStreetDentistMiniGameManager::HandleRoomChanged() {
    // The camera is already on its way to another room, so it must not be put back.
    StopDrillSound();
    EndGame(false);
}

void MWCStreetDentistMiniGameManager::WhenSaving() {
    if (!HasStarted())
        return;
    StopDrillSound();
    EndGame(false);
}

void MWCStreetDentistMiniGameManager::WhenLoaded() {
    // The drill is silenced now and once more half a second later, which also catches a sound that
    // starts in between.
    StopDrillSound();
    After(*this, 0.5f, &MWCStreetDentistMiniGameManager::DoAfterLoad);
}

void MWCStreetDentistMiniGameManager::DoAfterLoad() {
    StopDrillSound();
}

void MWCStreetDentistMiniGameManager::WhenDestroyed() {
    // If the manager goes while a game is open, the room would otherwise keep its slider off and
    // the interface would stay held.
    if (Core::RoomInformations* room = GameRoom())
        room->DisableSliderInThisRoom = false;
    _hideHandle.Dispose();
}

// --- The tray.

void MWCStreetDentistMiniGameTray::Init(MWCStreetDentistMiniGameManager& manager) {
    miniGame = Ref<MWCStreetDentistMiniGameManager>(&manager);
    // Stopping the routines also stops a HideTray that would have cleared this flag. Left true, it
    // would make the next ShowTray wait without end.
    willHideTray = false;
    Engine::StopAllRoutines(*this);
    const Vec3 p = GetTransform().Position();
    GetTransform().SetPosition({hiddenXPos, hiddenYPos, p.z});
}

void MWCStreetDentistMiniGameTray::InstaHide() {
    const Vec3 p = GetTransform().Position();
    GetTransform().SetPosition({hiddenXPos, p.y, p.z});
}

void MWCStreetDentistMiniGameTray::Show() {
    StartRoutine(*this, ShowTray());
}

Routine MWCStreetDentistMiniGameTray::ShowTray() {
    // A tray still taking in a tooth finishes first, or HideTray's own move would send it away
    // again.
    while (willHideTray)
        co_await NextFrame();
    Tween::Stop(Owner());
    const float z = GetTransform().Position().z;
    Tween::Move(Owner(), {shownXPos, shownYPos, z}, 0.3f).Ease(Ease::InSine);
}

void MWCStreetDentistMiniGameTray::WhenTriggerEnter(Engine::Collider2D& other) {
    if (miniGame && miniGame->pliersTrigger.Get() == &other)
        StartRoutine(*this, HideTray(Ref<Engine::Collider2D>(&other)));
}

Routine MWCStreetDentistMiniGameTray::HideTray(Ref<Engine::Collider2D> plierSensor) {
    willHideTray = true;
    if (miniGame && miniGame->pliers)
        miniGame->pliers->hasTooth = false;
    // Touching the tray is not enough: the tip is followed frame by frame until it is within 0.5
    // of the tray's position, and the wait is given up beyond 2.
    for (;;) {
        if (!plierSensor)
            co_return;
        const float d = FlatDistance(plierSensor->GetTransform().Position(), GetTransform().Position());
        if (d > 2)
            co_return;
        if (d <= 0.5f)
            break;
        co_await NextFrame();
    }
    // The tray's first child is the picture of the dropped tooth. It appears as the one in the
    // pliers disappears, so the tooth seems to change place.
    Engine::SceneObject* trayTooth = GetTransform().ChildCount() > 0 ? &GetTransform().Child(0)->Owner() : nullptr;
    if (miniGame && miniGame->pliers && miniGame->pliers->GetTransform().ChildCount() > 2)
        miniGame->pliers->GetTransform().Child(2)->Owner().SetActive(false);
    if (trayTooth) {
        trayTooth->SetActive(true);
        if (miniGame)
            PlayOnce(*this, miniGame->dropToothSound, {.at = &trayTooth->GetTransform()});
    }
    Tween::Stop(Owner());
    co_await Seconds(0.1f);
    const float z = GetTransform().Position().z;
    Tween::Move(Owner(), {hiddenXPos, hiddenYPos, z}, 0.3f).Ease(Ease::OutSine);
    // Longer than the 0.3 second slide, so the dropped tooth is hidden after the tray has gone.
    // Clearing the flag then lets a waiting ShowTray go on.
    co_await Seconds(1.01f);
    if (trayTooth && GetTransform().ChildCount() > 0)
        GetTransform().Child(0)->Owner().SetActive(false);
    willHideTray = false;
}

MW_REGISTER(MWCStreetDentistMiniGameManager, MWBehaviour) {
    MW_FIELDS(MWCStreetDentistMiniGameManager, camPos, teethParent, miniGameBody, gameStarterClickable, gameUI,
              toothMeter, toothMeterStates, toothMeterStatePositions, cavityRemoverTrigger, cavityRemover,
              holeRemoverTrigger, holeRemover, toothbrushTrigger, toothBrush, pliersTrigger, pliers, tray, victorySound,
              drillSound, pullOutToothSound, dropToothSound, _scriptableHandle, toothMeterState, badTeeth, fixedTeeth,
              isPlaying);
    type.Operation<&MWCStreetDentistMiniGameManager::StartGame>("StartGame");
    type.Operation<&MWCStreetDentistMiniGameManager::DoAfterLoad>("DoAfterLoad");
}
MW_COMPONENT(MWCStreetDentistMiniGameTray, MWBehaviour, hiddenXPos, hiddenYPos, shownXPos, shownYPos);

} // namespace Mirrowen::Locations
