// The skate shop's pipe game machine. A tap on it moves the camera to the board, hides the interface and the
// bottom menu and lays a new board; a countdown runs, the valve over the start tile turns a second before its end,
// and then the water runs. Each tile it crosses scores a point (five for a tile crossed again), the end tile
// doubles the score. Win or leak, the water overlay rises over the board and the exit button pulses; the exit
// button drains it and puts the camera back. Leaving the room, or a save, stops the game where the camera is. The
// best score is kept in the preferences under "HighScore" the moment a score passes it.
#pragma once

#include <string>

#include "core/handles/ref_counter.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class WorldText;
}

namespace Mirrowen::Locations {

class MWCStreetPipeGameScoreManager;
class MWCStreetPipeGameSpawner;
class MWCStreetEndButtonAnimate;
class MWCStreetPipeLeak;
class MWCStreetWaterWave;

class MWCStreetPipeGameManager : public MWBehaviour {
public:
    static constexpr int PipeGameRoom = 8; // the skate shop's entry in the rooms table

    Vec3 camPos;
    Vec3 camPosBack;
    float waitTime = 5;
    Ref<Engine::WorldText> timeText;
    Ref<Engine::SceneObject> waterGo; // the overlay, with the wave and the bubbles below it
    Ref<Engine::SceneObject> exitButton;
    Ref<MWCStreetEndButtonAnimate> buttonAnimation;
    Ref<Engine::SceneObject> startTileHandle, endTileHandler;
    Ref<MWCStreetPipeLeak> leakScript;
    Ref<Engine::SceneObject> gameUI;
    Ref<Engine::AudioClip> music, countdownTimerSound, countdownFinishedTimerSound, valveOpeningSound,
        waterFlowInPipeSound, waterOverflowSound;
    Ref<Core::ScriptableHandle> _scriptableHandle;

    float dynamicWaitTime = 0;
    bool hasToEndGame = false;
    bool hasToPlayPS = false;
    bool unPause = false;

    void StartGame();
    void GameOver();
    void WonGame();
    void DecrementTimeInvoker(float waitFor);
    void ResetGame(bool spawn);
    void ExitGame(bool withCamera);
    void PauseGame();
    bool HoldsInterface() const { return _hideHandle.IsHeld(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCStreetPipeGameManager);
    void Clicked();
    void ExitTapped();
    void ChangedRoom();
    void DecrementTime();
    Routine WinRoutine();
    Routine GameOverCoroutine();
    Routine ResetWithoutSpawning();
    Routine ResetGameCoroutine(bool spawn);
    Routine ClearTrails();
    void DestroyMarkedWater();
    void SetSlider(bool disabled);

    Required<MWClickableObject> clickable{this};
    Ref<MWCStreetPipeGameScoreManager> scoreManager;
    Ref<MWCStreetPipeGameSpawner> spawner;
    Ref<Extensions::MWEInstantiateParticleSystem> bubblePS, inst;
    Ref<MWAudioController> musicAC, waterFlowInPipeAC, waterOverflowAC;
    Core::RefCounter::Handle _hideHandle;
    TimedCall countdown;
};

// The score, the best score and the little texts that fly up from the tiles.
class MWCStreetPipeGameScoreManager : public MWBehaviour {
public:
    static constexpr const char* HighScoreKey = "HighScore";

    Ref<Engine::WorldText> scoreText, highScoreText;
    Ref<Engine::SceneObject> flyingText, plusFiveFlyingText, timesTwoText;
    float flySpeed = 1;
    int highScore = 0;
    int score = 0;

    void IncrementScore(Vec2 startPos, bool endTile, int bonus);
    void ResetScore();
    void DisablePlusOne();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetPipeGameScoreManager);
    void Fly(Engine::SceneObject& clone);
    Ref<Engine::SceneObject> flyText, plusFiveFlyText;
};

// The wave rolling along the top of the overlay: two pictures side by side, the one that runs out jumping back.
class MWCStreetWaterWave : public MWBehaviour {
public:
    Ref<Engine::SceneObject> waterOne, waterTwo;
    float maxPos = 10;
    float tpPos = 0;
    void StartWaving();
    void StopWaving();

private:
    MW_REFLECTED(MWCStreetWaterWave);
    Routine StartWave();
    RoutineSlot StartWaveCoroutine;
};

// The valve over the start tile.
class MWCStreetStartTileHandle : public MWBehaviour {
public:
    void Rotate();

private:
    MW_REFLECTED(MWCStreetStartTileHandle);
};

// The flag on the end tile, raised when the water gets there.
class MWCStreetEndTileHandler : public MWBehaviour {
public:
    void ScaleUp();
    void ScaleDown();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetEndTileHandler);
};

// The exit button's pulse.
class MWCStreetEndButtonAnimate : public MWBehaviour {
public:
    float speed = 1;
    void Animate();
    void StopAnimating();

private:
    MW_REFLECTED(MWCStreetEndButtonAnimate);
};

// A flying text goes a while after it is made.
class MWCStreetFlyingTextDestroyer : public MWBehaviour {
public:
    void DestroyAfter(float time);

private:
    MW_REFLECTED(MWCStreetFlyingTextDestroyer);
    Routine Destroying(float time);
};

// The shop's leaking pipe: it drips, and after a won game it stops for a while.
class MWCStreetPipeLeak : public Engine::Behaviour {
public:
    float waitTime = 150;
    void StartParticles();
    void StopParticles();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetPipeLeak);
    Engine::TimedCall StartParticlesCoroutine;
    Ref<Extensions::MWEInstantiateParticleSystem> inst;
};

} // namespace Mirrowen::Locations
