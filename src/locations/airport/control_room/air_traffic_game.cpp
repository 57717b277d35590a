/*
 * Runs a game on a panel that zooms up, keeps a number of craft in the air and records the best
 * score. The starter switches the panel on and calls StartGame, and then the routines follow one
 * another: Starting resets the score and locks the camera, ScaleUp zooms in, and Game brings in
 * craft until as many are live as planeCount allows. LandedPlane raises that limit with the score.
 * StopGame ends the flying but not the session; ExitGame, a save or a change of room closes it,
 * and all of these end in CloseNow.
 */
#include "locations/airport/control_room/air_traffic_game.hpp"

#include <algorithm>
#include <string>

#include "core/camera/mw_camera_manager.hpp"
#include "core/rooms/mw_room.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/device/preferences.hpp"
#include "engine/input/input.hpp"
#include "engine/math/random.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/world_text.hpp"
#include "features/rewards/daily_calendar.hpp"
#include "features/rewards/gift_choice_screen.hpp"
#include "locations/airport/control_room/air_traffic_plane.hpp"
#include "locations/shared/game_screen.hpp"
#include "menus/shelf/bottom_menu.hpp"

namespace Mirrowen::Locations {

using Core::MWCameraManager;
using Plane = MWCAirportControlRoomMinigamePlane;

namespace {

void Show(const Ref<Engine::SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void Write(const Ref<Engine::WorldText>& text, int value) {
    if (text)
        text->text = std::to_string(value);
}

template <class T>
Ref<T> FirstInScenes() {
    for (Engine::Scene* scene : Engine::World::Current().Scenes())
        for (Engine::SceneObject* root : scene->Roots())
            if (Ref<T> found = root->GetInChildren<T>(true))
                return found;
    return {};
}

} // namespace

// Whole division gives one craft for every five landings, held between the limits: with 5 and 15,
// 29 landings give 5, 30 give 6, and 75 or more give 15. If least is above most, least wins.
int MCWAirportControlRoomMiniGame::PlaneCountFor(int landings, int least, int most) {
    return std::max(least, std::min(most, landings / 5));
}

void MCWAirportControlRoomMiniGame::WhenStarted() {
    Owner().SetActive(false);
    for (const Ref<Engine::WorldText>& text : {scoreText, finalScoreText, topScoreText})
        if (text) {
            text->SetSortingLayerName("S_INTERACTIVE");
            text->SetSortingOrder(120);
        }
    dayRewards = FirstInScenes<Features::DayRewardPanel>();
    if (dayRewards)
        dayRewards->shouldNotShow.Add<&MCWAirportControlRoomMiniGame::ShouldNotShowDayRewards>(this);
    if (exitGameBtn)
        exitGameBtn->OnPointerDown.Add<&MCWAirportControlRoomMiniGame::HandleExit>(this);
    if (resetGameBtn)
        resetGameBtn->OnPointerDown.Add<&MCWAirportControlRoomMiniGame::HandleReset>(this);
    if (Ref<Menus::BottomMenu> menu = Menus::BottomMenu::Instance())
        menu->HideMenu(true);
    if (Ref<MWCameraManager> cameras = MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MCWAirportControlRoomMiniGame::OnRoomChanged>(this);
}

// Looks the room up by name at each call and does nothing if it is not found. StartGame passes 0
// to silence it, and closing passes 1 to bring it back.
void MCWAirportControlRoomMiniGame::SetRoomVolume(float volume) {
    Ref<Core::MWRoom> found;
    if (!Core::MWRoom::TryGet(found, [this](const Core::MWRoom& r) { return r.RoomTag.RoomName == room.RoomName; }))
        return;
    found->backgroundAudioInterpolation.SetVolume(volume);
    for (const Ref<Engine::AudioSource>& source : {found->sourceOne, found->sourceTwo})
        if (source)
            source->SetVolume(volume);
}

// --- Opening and playing.

void MCWAirportControlRoomMiniGame::StartGame() {
    isPlaying = true;
    draws.SetSeed(Engine::GameRandom().Next());
    Owner().SetActive(true);
    SetRoomVolume(0);
    Show(navigationArrow, false);
    Show(giftBox, false);
    // A reset comes here without closing first, so the handle may still be held; a second one is
    // not taken.
    if (hideUI && !hideUIHandle.IsHeld())
        hideUIHandle = hideUI->GetHandle();
    StartRoutine(*this, Starting());
}

Routine MCWAirportControlRoomMiniGame::Starting() {
    score = 0;
    spawned = 0;
    Write(scoreText, 0);
    planeCount = minPlaneCount;
    co_await NextFrame();
    LockCamera();
    co_await NextFrame();
    StartRoutine(*this, ScaleUp());
    Show(finalGameObject, false);
}

Routine MCWAirportControlRoomMiniGame::ScaleUp() {
    co_await NextFrame();
    PlayOnce(*this, enterZoomInSound);
    Engine::Transform& t = GetTransform();
    // Starts from whatever scale the panel has, 0.12 on opening with the default smallScale. A
    // reset of a fully open panel finds it at 1 already, so nothing grows, but the half second
    // still passes.
    const Vec3 from = t.LocalScale();
    co_await Over(
        0.5f,
        [&t, from](float s) {
            t.SetLocalScale({Engine::Lerp(from.x, 1.f, s), Engine::Lerp(from.y, 1.f, s), from.z});
        },
        Engine::Ease::OutExpo);
    co_await Seconds(0.01f);
    acBGSound = PlayOnce(*this, miniGameBGSound);
    Show(navigationArrow, true);
    StartRoutine(*this, Game());
}

// Waits before each craft and adds one at a time, so at the default range five take some 10 to 25
// seconds to come in. The loop has no end of its own; StopAllRoutines breaks it off.
Routine MCWAirportControlRoomMiniGame::Game() {
    for (;;) {
        if (static_cast<int>(Plane::Live().size()) < planeCount) {
            co_await Seconds(draws.Range(secondsTillNextSpawnMin, secondsTillNextSpawnMax));
            SpawnOne();
        } else {
            co_await NextFrame();
        }
    }
}

void MCWAirportControlRoomMiniGame::SpawnOne() {
    // One draw picks the kind: below 0.331 red, from there to below 0.661 blue, the rest
    // helicopter, about a third each. A missing template brings nothing this time, and Game waits
    // again.
    const float v = draws.Value();
    const Ref<Engine::SceneObject>& kind = v < 0.331f ? redPlane : v < 0.661f ? bluePlane : helicopter;
    if (!kind)
        return;
    Engine::SceneObject* made =
        Engine::SceneObject::Instantiate(*kind, airplanes ? &airplanes->GetTransform() : &GetTransform());
    if (!made)
        return;
    // Each craft of a game has a name of its own, in the order they came: "Blue plane 3".
    made->SetName(kind->Name() + " " + std::to_string(++spawned));
    made->SetActive(true);
    if (Ref<Plane> craft = made->Get<Plane>()) {
        craft->game = Ref<MCWAirportControlRoomMiniGame>(this);
        craft->Spawn();
    }
}

void MCWAirportControlRoomMiniGame::LandedPlane() {
    ++score;
    Write(scoreText, score);
    planeCount = PlaneCountFor(score, minPlaneCount, maxPlaneCount);
}

// --- The end of a game.

void MCWAirportControlRoomMiniGame::SetHighScore(bool playSound) {
    if (playSound)
        PlayOnce(*this, gameOverSound);
    Show(finalGameObject, true);
    Write(finalScoreText, score);
    Engine::Preferences& prefs = Engine::Preferences::App();
    // With nothing stored yet the score itself stands in; a stored 12 and a score of 9 keep 12. A
    // crash followed by an exit records the same game twice, which leaves the best as it was.
    const int best = std::max(prefs.GetInt(TopScoreKey, score), score);
    Write(topScoreText, best);
    prefs.SetInt(TopScoreKey, best);
    prefs.Flush();
}

// Ends the flying but leaves the game open: isPlaying, the camera lock and the hidden interface
// stay as they are until it is closed.
void MCWAirportControlRoomMiniGame::StopGame() {
    PlayOnce(*this, crashSound);
    StopAllRoutines();
    SetHighScore(true);
}

void MCWAirportControlRoomMiniGame::StopStopGame(bool playSound) {
    StopAllRoutines();
    SetHighScore(playSound);
}

void MCWAirportControlRoomMiniGame::HandleReset() {
    ResetGame();
}

// The score is recorded before StartGame, whose Starting puts it back to 0, and the old routines
// end first so that two Game loops do not spawn side by side.
void MCWAirportControlRoomMiniGame::ResetGame() {
    StopAllRoutines();
    SetHighScore(true);
    // The new game starts its own music: the old one stops, rather than play on under it.
    if (acBGSound)
        acBGSound->Stop();
    acBGSound = {};
    StartGame();
}

void MCWAirportControlRoomMiniGame::StopEverything() {
    if (acBGSound)
        acBGSound->Stop();
    acBGSound = {};
    StopAllRoutines();
    SetHighScore(false);
    isPlaying = false;
    SetRoomVolume(1);
}

void MCWAirportControlRoomMiniGame::HandleExit() {
    ExitGame();
}

void MCWAirportControlRoomMiniGame::ExitGame() {
    StopEverything();
    // An inactive panel skips the zoom-out and closes within this call.
    if (Owner().ActiveInHierarchy())
        StartRoutine(*this, StopAndScaleDown());
    else
        CloseNow();
}

Routine MCWAirportControlRoomMiniGame::StopAndScaleDown() {
    co_await NextFrame();
    for (const Ref<Plane>& craft : Plane::Live())
        Engine::Destroy(craft->Owner());
    co_await NextFrame();
    PlayOnce(*this, exitZoomOutSound);
    Engine::Transform& t = GetTransform();
    const Vec3 from = t.LocalScale();
    const float small = smallScale;
    co_await Over(0.3f, [&t, from, small](float s) {
        t.SetLocalScale({Engine::Lerp(from.x, small, s), Engine::Lerp(from.y, small, s), from.z});
    });
    co_await Seconds(0.01f);
    CloseNow();
}

// Closed: the panel small and away, the camera free, the interface back.
void MCWAirportControlRoomMiniGame::CloseNow() {
    // Set outright, because a save or an inactive panel comes here without the zoom-out, and the
    // next ScaleUp starts from this scale.
    const Vec3 s = GetTransform().LocalScale();
    GetTransform().SetLocalScale({smallScale, smallScale, s.z});
    UnlockCamera();
    Show(finalGameObject, false);
    Show(giftBox, true);
    Show(navigationArrow, true);
    hideUIHandle.Dispose();
    Engine::Input::SetMultiTouchEnabled(true);
    Owner().SetActive(false);
}

void MCWAirportControlRoomMiniGame::WhenSaving() {
    // A panel that has not started has no game to close, and going on would write its score into
    // the preferences.
    if (!HasStarted())
        return;
    StopEverything();
    for (const Ref<Plane>& craft : Plane::Live())
        Engine::Destroy(craft->Owner());
    CloseNow();
}

void MCWAirportControlRoomMiniGame::OnRoomChanged(const Core::RoomInformations& info) {
    // The main menu is the exception: the game stays open behind it, and coming back to the room
    // locks the camera again. Any other room closes it.
    if (info.RoomName == room.RoomName) {
        if (isPlaying)
            LockCamera();
    } else if (info.RoomName != "MainMenu" && isPlaying) {
        ExitGame();
    }
}

// --- The camera.

void MCWAirportControlRoomMiniGame::LockCamera() {
    LockCameraInRoom();
}

void MCWAirportControlRoomMiniGame::UnlockCamera() {
    UnlockCameraOf(room.RoomName);
}

// Gives back what the game changes outside its own panel: touch, room sound, camera and interface.
void MCWAirportControlRoomMiniGame::WhenDestroyed() {
    Engine::Input::SetMultiTouchEnabled(true);
    SetRoomVolume(1);
    UnlockCamera();
    hideUIHandle.Dispose();
}

// --- Sounds the craft ask for.

void MCWAirportControlRoomMiniGame::PlaySpawnSound() {
    // While the last sound is still playing a new request is dropped, so that several craft asking
    // at once do not pile it up. The warning works the same way; the landing sounds have no such
    // check.
    if (!acSpawn || !acSpawn->IsPlaying())
        acSpawn = PlayOnce(*this, spawnSound);
}

void MCWAirportControlRoomMiniGame::PlayWarningSound() {
    if (!acWarningSound || !acWarningSound->IsPlaying())
        acWarningSound = PlayOnce(*this, crashWarningSound);
}

void MCWAirportControlRoomMiniGame::PlayPlaneLandedSound() {
    PlayOnce(*this, planeLandingSound);
}
void MCWAirportControlRoomMiniGame::PlayHeliLandedSound() {
    PlayOnce(*this, heliLandingSound);
}

// --- The starter.

void MWCAirportMiniGameStarter::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // Once the routine has switched the panel on, further taps are turned away here until CloseNow
    // switches it off.
    if (miniGame && !miniGame->Owner().ActiveSelf())
        StartRoutine(*this, StartGameFoRealThisTime());
}

Routine MWCAirportMiniGameStarter::StartGameFoRealThisTime() {
    if (!miniGame)
        co_return;
    // One finger at a time draws while the game is open.
    Engine::Input::SetMultiTouchEnabled(false);
    miniGame->Owner().SetActive(true);
    // WhenStarted hides the panel; if it runs during this wait, StartGame's own SetActive(true)
    // shows it again.
    co_await NextFrame();
    if (Ref<Features::GiftSystemPanel> gifts = Features::GiftSystemPanel::Instance())
        gifts->Hide();
    // Checked again, since the panel may have gone during the wait.
    if (miniGame)
        miniGame->StartGame();
    co_await NextFrame();
}

MW_REGISTER(MCWAirportControlRoomMiniGame, MWBehaviour) {
    MW_FIELDS(MCWAirportControlRoomMiniGame, airplanes, secondsTillNextSpawnMin, secondsTillNextSpawnMax, redPlane,
              bluePlane, helicopter, coll, smallScale, maxPlaneCount, minPlaneCount, scoreText, finalScoreText,
              topScoreText, finalGameObject, exitGameBtn, resetGameBtn, miniGameBGSound, gameOverSound, crashSound,
              crashWarningSound, spawnSound, planeLandingSound, heliLandingSound, enterZoomInSound, exitZoomOutSound,
              navigationArrow, room, giftBox, hideUI, planeCount, score, isPlaying);
    type.Operation<&MCWAirportControlRoomMiniGame::StartGame>("StartGame");
    type.Operation<&MCWAirportControlRoomMiniGame::ExitGame>("ExitGame");
}
MW_COMPONENT(MWCAirportMiniGameStarter, MWInteractive, miniGame);

} // namespace Mirrowen::Locations
