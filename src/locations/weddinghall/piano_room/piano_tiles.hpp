// The piano room's tiles game, a board over the room. Four lanes of black tiles: each tap on a black tile plays the
// next note of a song and lowers the board by a row; a tap on the white between them ends the game. There is no
// clock, the board moves only when a tile is tapped. Each game draws one of three songs, scores a point a note and
// ends after the last note or a wrong tap; the best score of each song is kept in the preferences under the song's
// name. While the game is open the board is zoomed up, the room's music is silent, the camera stands still and the
// interface overlays are hidden.
#pragma once

#include <string>
#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"
#include "locations/shared/game_screen.hpp"

namespace Mirrowen::Engine {
class WorldText;
}
namespace Mirrowen::Core {
class MWUserInterface;
}

namespace Mirrowen::Locations {

class MWCWeddingPianoMain : public MWInteractive {
public:
    static constexpr float RowHeight = 2.93f;
    static constexpr float BoardX = -2.46f, BoardY = -3.66f;
    static constexpr float Lanes[4] = {0.194f, 1.673f, 3.142f, 4.62f};
    static constexpr float RecycleLine = 0; // world y under which a tile goes back to the top
    static constexpr float ClosedScale = 0.12f;
    static constexpr Color WhiteIdle{1, 0, 0, 0}, WhiteMarked{1, 0, 0, 1};

    Ref<Engine::Transform> wrongTiles;  // the white areas, each a tappable picture
    Ref<Engine::Transform> tilesParent; // the board: each child one black tile
    Ref<MWClickableObject> resetButton, exitGameBtn;
    Ref<Engine::SceneObject> endScreen;
    Ref<Engine::WorldText> scoreText, highscoreText, currentScoreText;
    int highscore = 0;
    Ref<Engine::SceneObject> startText, startClickable, dummyClickable;
    std::vector<Ref<Engine::Transform>> blackTiles; // their rows at a game's start: the same index of `positions`
    std::vector<float> positions;
    std::vector<Ref<Engine::AudioClip>> jingleBells, lullabyTtls, weddingMarch; // one clip a note
    Ref<Engine::AudioClip> enterZoomInSound, exitZoomOutSound;
    Core::RoomInformations room;

    Ref<Engine::SpriteRenderer> whiteTile; // the white area last tapped
    int currentScore = 0;
    int maxScore = 10;
    bool isPlaying = false;
    std::vector<Ref<Engine::AudioClip>> currentMusic;
    float parentY = BoardY;
    std::string currentMusicName;

    void Reset();
    void StartGame();
    void ExitGame();
    void GameOver();
    void MoveBackBlack();
    void SetBlackTilePosition(Engine::Transform& tile);
    void ToggleRed();
    void ToggleWhite();
    void LockCamera();
    void UnlockCamera();
    void HideOtherUI();
    void ShowOtherUI();
    void Tile_OnPointerDown(Ref<MWBehaviour> sender);
    void Wrong_OnPointerDown(Ref<MWBehaviour> sender);
    const std::vector<Ref<Core::MWUserInterface>>& DisabledInterfaces() const { return overlays.Hidden(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCWeddingPianoMain);
    void ResetButton_OnPointerDown();
    void ExitButton_OnPointerDown();
    void OnRoomChanged(const Core::RoomInformations& info);
    void CloseNow();
    Routine ScaleUp();
    Routine StopAndScaleDown();
    Routine MoveBoard(float to, float seconds);

    HiddenOverlays overlays;
    RoutineSlot zoom, board;
};

// The piano in the room: a tap opens the game.
class MWCWeddingPianoMiniGameStarter : public MWInteractive {
public:
    Ref<MWCWeddingPianoMain> miniGame;

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCWeddingPianoMiniGameStarter);
    Routine StartGameFoRealThisTime();
};

} // namespace Mirrowen::Locations
