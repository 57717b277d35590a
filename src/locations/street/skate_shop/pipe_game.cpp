/*
 * Runs one pipe game from the tap to the drained board and keeps its score. A tap resets the old
 * game, frames the board and hands over to the spawner; DecrementTimeInvoker then starts the
 * countdown, and the ends arrive through WonGame and GameOver, which both lead to
 * GameOverCoroutine. The rise and the fall of the water overlay are routines on the manager, so
 * ExitGame stops its routines before it starts the one that lowers the water. The score is counted
 * apart, by calls from the tiles.
 */
#include "locations/street/skate_shop/pipe_game.hpp"

#include <cmath>
#include <string>

#include "core/camera/mw_camera_manager.hpp"
#include "core/camera/mw_general_game_manager.hpp"
#include "engine/device/preferences.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/sockets/labels.hpp"
#include "locations/street/shared/prop_controller.hpp"
#include "locations/street/skate_shop/pipe_board.hpp"
#include "menus/shelf/bottom_menu.hpp"

namespace Mirrowen::Locations {

using Core::MWCameraManager;
using Core::MWGeneralGameManager;
using Engine::Ease;
using Engine::Tween;

namespace {

// Has to equal the constant of the same name in pipe_tile.cpp: the tiles put it on their copies of
// the water, and DestroyMarkedWater finds the copies by it.
constexpr int cleanUpMark = 666;

// Rounds to the nearest whole number, halves away from zero, so 2.5 is shown as 3 and 0.4 as 0.
std::string Whole(float value) {
    return std::to_string(static_cast<int>(std::lround(value)));
}

void Write(const Ref<Engine::WorldText>& text, const std::string& value) {
    if (text)
        text->text = value;
}

// Up (or down) its own up axis by a tenth of a unit.
void Nudge(Engine::SceneObject& o, float by) {
    Engine::Transform& t = o.GetTransform();
    t.SetPosition(t.Position() + t.Up() * by);
}

} // namespace

// --- The machine.

void MWCStreetPipeGameManager::WhenStarted() {
    musicAC = KeepController(*this, music, true);
    waterOverflowAC = KeepController(*this, waterOverflowSound, true);
    waterFlowInPipeAC = KeepController(*this, waterFlowInPipeSound, true);
    if (waterGo)
        bubblePS = waterGo->GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    inst = Get<Extensions::MWEInstantiateParticleSystem>();
    spawner = Get<MWCStreetPipeGameSpawner>();
    scoreManager = Get<MWCStreetPipeGameScoreManager>();
    Write(timeText, Whole(waitTime));
    dynamicWaitTime = waitTime + 1;
    clickable->OnPointerDown.Add<&MWCStreetPipeGameManager::Clicked>(this);
    if (exitButton)
        if (Ref<MWClickableObject> exit = exitButton->Get<MWClickableObject>())
            exit->OnPointerDown.Add<&MWCStreetPipeGameManager::ExitTapped>(this);
    if (gameUI)
        gameUI->SetActive(false);
    if (Ref<MWCameraManager> cameras = MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCStreetPipeGameManager::ChangedRoom>(this);
}

// The size is checked first, because a table of eight rooms or fewer has no entry 8.
void MWCStreetPipeGameManager::SetSlider(bool disabled) {
    if (Ref<MWGeneralGameManager> general = MWGeneralGameManager::Instance)
        if (static_cast<int>(general->rooms.size()) > PipeGameRoom)
            general->rooms[PipeGameRoom].DisableSliderInThisRoom = disabled;
}

// ResetGame stops the music, so the music has to start after it. The reset goes on as a routine
// that lowers the overlay while StartGame already sets up the new board.
void MWCStreetPipeGameManager::Clicked() {
    SetSlider(true);
    if (Ref<MWCameraManager> cameras = MWCameraManager::Instance)
        cameras->DropAllObjects();
    ResetGame(true);
    PlayController(musicAC);
    StartGame();
}

void MWCStreetPipeGameManager::StartGame() {
    hasToEndGame = true;
    hasToPlayPS = true;
    // Taken only when none is held, so a second start without an exit between them keeps to one
    // handle, and the single Dispose in ExitGame matches it.
    if (!_hideHandle.IsHeld() && _scriptableHandle)
        _hideHandle = _scriptableHandle->GetHandle();
    if (gameUI)
        gameUI->SetActive(true);
    if (Ref<Menus::BottomMenu> menu = Menus::BottomMenu::Instance())
        menu->HideMenu(true);
    if (Ref<MWCameraManager> cameras = MWCameraManager::Instance) {
        if (Engine::Transform* camera = cameras->CameraTransform())
            camera->SetPosition(camPos);
        cameras->SetCameraXPosition(camPos.x);
        if (Core::RoomInformations* current = cameras->CurrentRoom())
            current->DisableSliderInThisRoom = true;
    }
    if (spawner)
        spawner->StartSpawn(waitTime);
}

// --- The countdown.

void MWCStreetPipeGameManager::DecrementTimeInvoker(float waitFor) {
    dynamicWaitTime = waitFor + 1;
    Write(timeText, Whole(waitFor));
    countdown.Cancel();
    countdown = Every(*this, 1.f, [this] { DecrementTime(); });
}

// The tests read the value before this tick takes its second off. With a length of 2.5 it runs
// 3.5, 2.5, 1.5, 0.5: the valve turns at 1.5 and the countdown ends at 0.5. The value then drops
// to -0.5, which is why the text is held at 0.
void MWCStreetPipeGameManager::DecrementTime() {
    PlayOnce(*this, countdownTimerSound, {.at = this});
    // Crossing the value, not meeting it: a countdown of a fractional length turns the valve and ends all the same.
    if (dynamicWaitTime > 1 && dynamicWaitTime <= 2) {
        PlayOnce(*this, valveOpeningSound, {.at = this});
        if (Ref<MWCStreetStartTileHandle> valve = GetInChildren<MWCStreetStartTileHandle>(true))
            valve->Rotate();
    } else if (dynamicWaitTime <= 1) {
        PlayOnce(*this, countdownFinishedTimerSound, {.at = this});
        PlayController(waterFlowInPipeAC);
        PlayController(waterOverflowAC);
        countdown.Cancel();
    }
    dynamicWaitTime -= 1;
    Write(timeText, Whole(std::max(dynamicWaitTime, 0.f)));
}

// --- The end of a game.

void MWCStreetPipeGameManager::WonGame() {
    StopController(waterFlowInPipeAC);
    if (leakScript)
        leakScript->StopParticles();
    StartRoutine(*this, WinRoutine());
}

// Leaves a second for the win effect, then starts GameOverCoroutine directly, so a win does not
// pass the hasToEndGame test that GameOver makes.
Routine MWCStreetPipeGameManager::WinRoutine() {
    if (inst)
        inst->Play();
    co_await Seconds(1);
    StartRoutine(*this, GameOverCoroutine());
}

void MWCStreetPipeGameManager::GameOver() {
    if (hasToEndGame)
        StartRoutine(*this, GameOverCoroutine());
}

// Raises the overlay in small steps until its local height reaches 215. The steps are in world
// units and the limit in the parent's units, so the time the rise takes depends on the parent's
// scale as well as on the step and the wait.
Routine MWCStreetPipeGameManager::GameOverCoroutine() {
    StopController(waterFlowInPipeAC);
    if (waterGo)
        if (Ref<MWCStreetWaterWave> wave = waterGo->Get<MWCStreetWaterWave>())
            wave->StartWaving();
    if (hasToPlayPS && bubblePS)
        bubblePS->Play();
    hasToPlayPS = true;
    if (exitButton)
        exitButton->GetTransform().SetLocalScale({0, 0, 0});
    while (waterGo && waterGo->GetTransform().LocalPosition().y < 215) {
        Nudge(*waterGo, 0.1f);
        co_await Seconds(0.01f);
    }
    // Begun only once the overlay has reached its height, so the copies of the water and the
    // trails are cleared after the rise and not during it.
    StartRoutine(*this, ResetWithoutSpawning());
    // The button grows to its size, then pulses: a pulse begun at once would replace the growth and throb from
    // nothing.
    if (exitButton)
        Tween::Scale(*exitButton, {1, 1, 1}, 1).OnComplete([animation = buttonAnimation] {
            if (animation)
                animation->Animate();
        });
    else if (buttonAnimation)
        buttonAnimation->Animate();
}

// Goes by the mark and not by the holder alone, so holders with another number stay. A tile's own
// water carries no mark from the tile code and is used again in the next game.
void MWCStreetPipeGameManager::DestroyMarkedWater() {
    for (const Ref<Extensions::MWEDataHolder>& mark : Owner().GetAllInChildren<Extensions::MWEDataHolder>(true))
        if (mark->ints == cleanUpMark)
            Engine::Destroy(mark->Owner());
}

// Takes the trails one after another: a very short life lets the old line run out during the wait,
// then the long life is put back for the next game. Each trail costs at least 0.01 seconds, so 54
// of them need over half a second. The second test is there because a trail may be destroyed
// during the wait.
Routine MWCStreetPipeGameManager::ClearTrails() {
    if (Ref<MWCStreetEndTileHandler> marker = GetInChildren<MWCStreetEndTileHandler>(true))
        marker->ScaleDown();
    for (const Ref<Engine::TrailRenderer>& trail : Owner().GetAllInChildren<Engine::TrailRenderer>(true)) {
        trail->SetEnabled(true);
        trail->time = 0.001f;
        co_await Seconds(0.01f);
        if (trail) {
            trail->time = 100;
            trail->Clear();
        }
    }
}

Routine MWCStreetPipeGameManager::ResetWithoutSpawning() {
    if (spawner)
        spawner->StopParticles();
    DestroyMarkedWater();
    co_await Seconds(0.1f);
    co_await ClearTrails();
}

// The sounds and the countdown stop at once, the rest follows in the routine. The argument decides
// whether a later GameOver may run: true for a new game, false when the game is left.
void MWCStreetPipeGameManager::ResetGame(bool spawn) {
    countdown.Cancel();
    StopController(musicAC);
    StopController(waterFlowInPipeAC);
    StopController(waterOverflowAC);
    hasToEndGame = spawn;
    StartRoutine(*this, ResetGameCoroutine(spawn));
}

Routine MWCStreetPipeGameManager::ResetGameCoroutine(bool) {
    if (scoreManager)
        scoreManager->ResetScore();
    if (spawner)
        spawner->StopParticles();
    if (bubblePS)
        bubblePS->Stop(true);
    if (buttonAnimation)
        buttonAnimation->Animate();
    if (exitButton)
        Tween::Scale(*exitButton, {0, 0, 0}, 1);
    // Lowers the overlay with the same step and wait as the rise. An overlay already at or below
    // -496 skips the loop, and the wave is stopped only afterwards, so it keeps rolling for as
    // long as the water sinks.
    while (waterGo && waterGo->GetTransform().LocalPosition().y > -496) {
        Nudge(*waterGo, -0.1f);
        co_await Seconds(0.01f);
    }
    if (waterGo)
        if (Ref<MWCStreetWaterWave> wave = waterGo->Get<MWCStreetWaterWave>())
            wave->StopWaving();
    DestroyMarkedWater();
    co_await Seconds(0.1f);
    co_await ClearTrails();
}

void MWCStreetPipeGameManager::ExitTapped() {
    ExitGame(true);
}

// Shared by the exit button, a change of room and a save; only the button asks for the camera to
// be moved back. The order matters: whatever still runs is stopped first, and ResetGame comes last
// because the routine it starts would otherwise be stopped with the others.
void MWCStreetPipeGameManager::ExitGame(bool withCamera) {
    countdown.Cancel();
    SetSlider(false);
    _hideHandle.Dispose();
    if (bubblePS)
        bubblePS->Stop();
    // A rise still running in GameOverCoroutine would push the overlay up while the reset pulls it
    // down.
    Engine::StopAllRoutines(*this);
    if (scoreManager)
        Engine::StopAllRoutines(*scoreManager);
    if (spawner)
        Engine::StopAllRoutines(*spawner);
    Tween::Stop(Owner());
    if (waterGo)
        Tween::Stop(*waterGo);
    if (exitButton)
        Tween::Stop(*exitButton);
    for (const Ref<MWCStreetPipeGameTile>& tile : Owner().GetAllInChildren<MWCStreetPipeGameTile>(true)) {
        Tween::Stop(tile->Owner(), true);
        Engine::StopAllRoutines(*tile);
        // Has to follow StopAllRoutines, since it starts a new routine on the tile to wipe the
        // trail.
        tile->StopFlowingWater();
    }
    // A paused game is let go: leaving it must not keep the whole world frozen.
    Engine::World::Current().GetClock().timeScale = 1;
    // The flag is true while the game is paused, so it is cleared together with the clock; left
    // set, the next PauseGame would resume a running game instead of pausing it.
    unPause = false;
    if (withCamera) {
        hasToPlayPS = false;
        if (Ref<MWCameraManager> cameras = MWCameraManager::Instance) {
            if (Engine::Transform* camera = cameras->CameraTransform())
                camera->SetPosition(camPosBack);
            cameras->SetCameraXPosition(camPosBack.x);
        }
    }
    if (gameUI)
        gameUI->SetActive(false);
    if (Owner().ActiveInHierarchy())
        ResetGame(false);
}

void MWCStreetPipeGameManager::ChangedRoom() {
    ExitGame(false);
}

// Before WhenStarted the sound controllers, the spawner and the score manager have not been looked
// up, so there is no game to stop.
void MWCStreetPipeGameManager::WhenSaving() {
    if (HasStarted())
        ExitGame(false);
}

// Each call flips the state: the first finds the flag false, sets the time scale to 0 and raises
// the flag, the second sets it back to 1. The scale belongs to the world's clock, not to this game
// alone.
void MWCStreetPipeGameManager::PauseGame() {
    Engine::World::Current().GetClock().timeScale = unPause ? 1.f : 0.f;
    unPause = !unPause;
}

void MWCStreetPipeGameManager::WhenDestroyed() {
    _hideHandle.Dispose();
}

// --- The score.

void MWCStreetPipeGameScoreManager::WhenStarted() {
    // The stored best replaces whatever value the registered field brought along; with nothing
    // stored it starts at 0.
    highScore = Engine::Preferences::App().GetInt(HighScoreKey, 0);
    Write(highScoreText, std::to_string(highScore));
}

// Lifts and shrinks a clone, which its destroyer removes after 1.5 seconds. The end of the
// shrinking calls DisablePlusOne, which hides the doubling text and not the clone. The captured
// reference is tested because the tween may finish after the score manager is gone.
void MWCStreetPipeGameScoreManager::Fly(Engine::SceneObject& clone) {
    const Vec3 p = clone.GetTransform().Position();
    Tween::Move(clone, {p.x, p.y + 0.4f, -1}).Speed(flySpeed).Ease(Ease::OutSine);
    Tween::Scale(clone, {0.2f, 0.2f, 0.2f}, 1)
        .Speed(flySpeed * 0.5f)
        .Ease(Ease::OutSine)
        .OnComplete([self = Ref<MWCStreetPipeGameScoreManager>(this)] {
            if (self)
                self->DisablePlusOne();
        });
    if (Ref<MWCStreetFlyingTextDestroyer> destroyer = clone.Get<MWCStreetFlyingTextDestroyer>())
        destroyer->DestroyAfter(1.5f);
}

// The bonus is added after the doubling. An end tile reports twice, first as a plain tile: a score
// of 7 becomes 8, then 8 * 2 + 1 = 17. A bonus other than 1 or 5, or a missing template, still
// counts but shows no flying text.
void MWCStreetPipeGameScoreManager::IncrementScore(Vec2 startPos, bool endTile, int bonus) {
    if (timesTwoText)
        timesTwoText->SetActive(true);
    if (endTile) {
        if (timesTwoText) {
            timesTwoText->GetTransform().SetPosition({startPos.x, startPos.y, 0});
            Tween::Scale(*timesTwoText, {2, 2, 2}, 1)
                .Speed(flySpeed * 0.5f)
                .Ease(Ease::OutSine)
                .OnComplete([self = Ref<MWCStreetPipeGameScoreManager>(this)] {
                    if (self)
                        self->DisablePlusOne();
                });
        }
        score *= 2;
    } else {
        Engine::SceneObject* clone = nullptr;
        // Both kinds of clone live beside each other under the score manager, never under their own template, so
        // that a new clone copies the template alone.
        if (bonus == 5 && plusFiveFlyingText) {
            clone = Engine::SceneObject::Instantiate(*plusFiveFlyingText, &GetTransform());
            plusFiveFlyText = Ref<Engine::SceneObject>(clone);
        } else if (bonus == 1) {
            flyText = {};
            if (flyingText) {
                clone = Engine::SceneObject::Instantiate(*flyingText, &GetTransform());
                flyText = Ref<Engine::SceneObject>(clone);
            }
        }
        if (clone) {
            clone->SetActive(true);
            clone->GetTransform().SetPosition({startPos.x, startPos.y, 0});
            clone->GetTransform().SetEulerAngles({0, 0, 0});
            Fly(*clone);
        }
    }
    score += bonus;
    // Only a score above the best is written, and it is flushed at once, so the record does not
    // wait for the game to end. With a best of 20, going from 18 to 23 stores 23.
    if (score > highScore) {
        highScore = score;
        Write(highScoreText, std::to_string(highScore));
        Engine::Preferences& prefs = Engine::Preferences::App();
        prefs.SetInt(HighScoreKey, highScore);
        prefs.Flush();
    }
    Write(scoreText, std::to_string(score));
}

void MWCStreetPipeGameScoreManager::ResetScore() {
    if (timesTwoText)
        timesTwoText->GetTransform().SetLocalPosition({0, 5, 0});
    score = 0;
    Write(scoreText, "0");
}

void MWCStreetPipeGameScoreManager::DisablePlusOne() {
    if (timesTwoText)
        timesTwoText->SetActive(false);
}

// --- The small parts.

void MWCStreetWaterWave::StartWaving() {
    StartWaveCoroutine.Restart(this, StartWave());
}

void MWCStreetWaterWave::StopWaving() {
    StartWaveCoroutine.Stop();
}

Routine MWCStreetWaterWave::StartWave() {
    for (;;) {
        // Tested again each frame, because either picture may be destroyed between two frames.
        if (!waterOne || !waterTwo)
            co_return;
        Engine::Transform& one = waterOne->GetTransform();
        Engine::Transform& two = waterTwo->GetTransform();
        // A tenth of a unit of the world each frame, along their own axes; the jump is in their own units.
        one.SetPosition(one.Position() + one.Right() * 0.1f);
        two.SetPosition(two.Position() + two.Right() * 0.1f);
        if (one.LocalPosition().x >= maxPos) {
            // Puts the picture maxPos - 1 behind the other one. With maxPos 10 and the other at
            // 0.5 it lands at 0.5 - 10 + 1 = -8.5, nine units to the left.
            tpPos = two.LocalPosition().x - maxPos + 1;
            one.SetLocalPosition({tpPos, 1.3f, 0});
        } else if (two.LocalPosition().x >= maxPos) {
            tpPos = one.LocalPosition().x - maxPos + 1;
            two.SetLocalPosition({tpPos, 1.3f, 0});
        }
        co_await NextFrame();
    }
}

void MWCStreetStartTileHandle::Rotate() {
    Tween::TurnBy(Owner(), {0, 0, 2}, 1);
}

void MWCStreetEndTileHandler::WhenStarted() {
    GetTransform().SetLocalScale({1, 0, 1});
}

void MWCStreetEndTileHandler::ScaleUp() {
    Tween::Scale(Owner(), {1, 1, 1}, 1);
}

void MWCStreetEndTileHandler::ScaleDown() {
    // A rise still under way would go on writing the scale after it is set to zero.
    Tween::Stop(Owner());
    GetTransform().SetLocalScale({0, 0, 0});
}

void MWCStreetEndButtonAnimate::Animate() {
    Tween::Scale(Owner(), {0.7f, 0.7f, 1}, 1).Speed(speed).Ease(Ease::OutElastic).PingPong();
}

// The pulse swings back and forth without an end of its own and may be stopped at any size, so a
// second tween brings the button back to full scale.
void MWCStreetEndButtonAnimate::StopAnimating() {
    Tween::Stop(Owner());
    Tween::Scale(Owner(), {1, 1, 1}, 1).Speed(speed).Ease(Ease::InOutBounce);
}

void MWCStreetFlyingTextDestroyer::DestroyAfter(float time) {
    StartRoutine(*this, Destroying(time));
}

Routine MWCStreetFlyingTextDestroyer::Destroying(float time) {
    co_await Seconds(time);
    Engine::Destroy(Owner());
}

void MWCStreetPipeLeak::WhenStarted() {
    inst = Get<Extensions::MWEInstantiateParticleSystem>();
    if (inst)
        inst->Play();
    StartParticlesCoroutine = After(*this, waitTime, &MWCStreetPipeLeak::StartParticles);
}

void MWCStreetPipeLeak::StartParticles() {
    if (inst)
        inst->Play();
}

// The pending start is cancelled first, or it would bring the leak back too early. With a wait of
// 150, a win at 100 seconds starts the drip again at 250, not at 150.
void MWCStreetPipeLeak::StopParticles() {
    StartParticlesCoroutine.Cancel();
    if (inst)
        inst->Stop();
    StartParticlesCoroutine = After(*this, waitTime, &MWCStreetPipeLeak::StartParticles);
}

MW_REGISTER(MWCStreetPipeGameManager, MWBehaviour) {
    MW_FIELDS(MWCStreetPipeGameManager, camPos, camPosBack, waitTime, timeText, waterGo, exitButton, buttonAnimation,
              startTileHandle, endTileHandler, leakScript, gameUI, music, countdownTimerSound,
              countdownFinishedTimerSound, valveOpeningSound, waterFlowInPipeSound, waterOverflowSound,
              _scriptableHandle);
    // Registered under a string, so a caller that looks the operation up by name depends on this
    // spelling.
    type.Operation<&MWCStreetPipeGameManager::PauseGame>("PauseGame");
}
MW_COMPONENT(MWCStreetPipeGameScoreManager, MWBehaviour, scoreText, highScoreText, flyingText, plusFiveFlyingText,
             timesTwoText, flySpeed, highScore, score);
MW_COMPONENT(MWCStreetWaterWave, MWBehaviour, waterOne, waterTwo, maxPos);
MW_COMPONENT(MWCStreetStartTileHandle, MWBehaviour);
MW_COMPONENT(MWCStreetEndTileHandler, MWBehaviour);
MW_COMPONENT(MWCStreetEndButtonAnimate, MWBehaviour, speed);
MW_COMPONENT(MWCStreetFlyingTextDestroyer, MWBehaviour);
MW_COMPONENT(MWCStreetPipeLeak, Engine::Behaviour, waitTime);

} // namespace Mirrowen::Locations
