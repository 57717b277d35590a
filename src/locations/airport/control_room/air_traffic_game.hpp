// The air-traffic game on the control room's screen. A tap on the screen zooms the game panel up over the room;
// aeroplanes and helicopters come in at the edges one by one, the child draws each a path with a finger, and every
// craft brought down on a fitting place scores a point. More points let more craft into the air at once. Two craft
// that touch end the game: the final panel shows the score and the best score ever reached ("topScore" in the
// preferences), with buttons to play again or leave. Leaving the room, or any save, closes the game.
#pragma once

#include "core/camera/mw_general_game_manager.hpp"
#include "core/handles/ref_counter.hpp"
#include "engine/math/random.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class WorldText;
}
namespace Mirrowen::Features {
class DayRewardPanel;
}

namespace Mirrowen::Locations {

// On the game panel: the game itself.
class MCWAirportControlRoomMiniGame : public MWBehaviour {
public:
    static constexpr const char* TopScoreKey = "topScore";

    Ref<Engine::SceneObject> airplanes; // parent of every craft
    float secondsTillNextSpawnMin = 2;
    float secondsTillNextSpawnMax = 5;
    Ref<Engine::SceneObject> redPlane, bluePlane, helicopter; // templates of the three kinds of craft
    Ref<Engine::PolygonCollider2D> coll;                      // the play area
    float smallScale = 0.12f;                                 // the panel's scale while closed
    int maxPlaneCount = 15;
    int minPlaneCount = 5;
    Ref<Engine::WorldText> scoreText, finalScoreText, topScoreText;
    Ref<Engine::SceneObject> finalGameObject; // the game-over panel
    Ref<MWClickableObject> exitGameBtn, resetGameBtn;
    Ref<Engine::AudioClip> miniGameBGSound, gameOverSound, crashSound, crashWarningSound, spawnSound;
    Ref<Engine::AudioClip> planeLandingSound, heliLandingSound, enterZoomInSound, exitZoomOutSound;
    Ref<Engine::SceneObject> navigationArrow; // the room's arrow, hidden while the panel zooms in
    Core::RoomInformations room;              // the control room
    Ref<Engine::SceneObject> giftBox;         // hidden while the game is open
    Ref<Core::ScriptableHandle> hideUI;       // held while the game is open: the interface overlay hides

    int planeCount = 5; // how many craft may fly at once
    int score = 0;
    bool isPlaying = false;
    // The controllers that played the music, the warning and the entry sound last.
    Ref<MWAudioController> acBGSound, acWarningSound, acSpawn;

    void StartGame();
    void LandedPlane();
    // A collision ended the game.
    void StopGame();
    void StopStopGame(bool playSound);
    void SetHighScore(bool playSound);
    void ExitGame();
    void ResetGame();
    void PlaySpawnSound();
    void PlayWarningSound();
    void PlayPlaneLandedSound();
    void PlayHeliLandedSound();
    void LockCamera();
    void UnlockCamera();
    // The game's own draws (which craft, when, where it comes in), seeded from the game's randomness when a game
    // starts, so that what happens elsewhere meanwhile does not change them.
    Engine::Random& Draws() { return draws; }
    // How many craft may fly at once after this many landings.
    static int PlaneCountFor(int landings, int least, int most);

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MCWAirportControlRoomMiniGame);
    void HandleExit();
    void HandleReset();
    void OnRoomChanged(const Core::RoomInformations& info);
    bool ShouldNotShowDayRewards() const { return isPlaying; }
    void SetRoomVolume(float volume);
    void SpawnOne();
    void StopEverything();
    void CloseNow();
    Routine Starting();
    Routine ScaleUp();
    Routine Game();
    Routine StopAndScaleDown();

    Ref<Features::DayRewardPanel> dayRewards;
    Core::RefCounter::Handle hideUIHandle;
    int spawned = 0;
    Engine::Random draws;
};

// The screen in the room that opens the game.
class MWCAirportMiniGameStarter : public MWInteractive {
public:
    Ref<MCWAirportControlRoomMiniGame> miniGame;

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCAirportMiniGameStarter);
    Routine StartGameFoRealThisTime();
};

} // namespace Mirrowen::Locations
