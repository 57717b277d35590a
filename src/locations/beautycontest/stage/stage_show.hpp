// The contest on the stage. Three stages stand side by side, each taking one doll, with a score board for each
// above them. Once a doll stands on every stage while the camera is in the stage room, the show runs by itself: the
// interface goes away, the music fades, whatever lies on the stage floor is swept aside, the boards rise and roll
// numbers until each stops on its own, the highest wins. The winner smiles and gets a bouquet, a trophy, a crown
// and a ribbon, and its stage rises with applause, music, smoke and confetti; then everything comes back. The three
// contestants rest for a while after: a stage whose doll is resting shows silver, and no show starts while such a
// doll stands on a stage. Nothing of it is saved: a save or a play button tidies the stage up.
#pragma once

#include <memory>
#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/own_sound.hpp"
#include "locations/behaviour.hpp"
#include "locations/shared/game_screen.hpp"

namespace Mirrowen::Engine {
class AudioSource;
class Sprite;
} // namespace Mirrowen::Engine
namespace Mirrowen::Menus {
class BottomMenu;
class MWButtonListPopup;
} // namespace Mirrowen::Menus

namespace Mirrowen::Locations {

class MWCBeautyContestStageContestManager : public MWBehaviour {
public:
    static constexpr float StartDelay = 2, ClearTime = 1.5f, FadeTime = 2;
    static constexpr float WinnerPause = 0.5f, RiseDelay = 1, TopTime = 4, EndDelay = 1;
    static constexpr int WinnerFace = 1, NeverForLosers = 4;

    struct ScoreBoard {
        Core::RComponent scoreText; // a world text: the score, or "???" between contests
        Core::RComponent boardBackground;
        int Score = 0;
        void ShowScore(int score);
        void ShowUnknown();
        void SetBackground(const Ref<Engine::Sprite>& sprite);
    };
    struct Stage {
        Ref<Engine::SceneObject> stageGameObject; // its picture shows gold or silver; it rises with the winner
        Ref<Engine::SceneObject> lightUnderWinner;
        Core::RGameObject lightAboveWinner;
        Core::RGameObject bottomPosition, topPosition;
        Core::RComponent confettiParticle, smokeParticle;
        Ref<MWSocket> characterHolderSocket;
        Ref<MWDraggableObject> Contestant() const;
    };
    struct CharacterCooldown {
        CharacterCooldown(Ref<MWDraggableObject> character, float cooldown, bool isInSocket)
            : character(character), cooldown(cooldown), isInSocket(isInSocket) {}
        Ref<MWDraggableObject> character;
        float cooldown = 0;
        bool isInSocket = false;
        bool isCoolingDown = false;
    };

    Core::RComponent playButton1, playButton2;
    float scoreCalculateTime = 2, stageAndScoreBoardMovingDuration = 1, characterCooldownTime = 20;
    std::vector<Ref<Engine::Transform>> floorsToClear;
    Core::RGameObject clearedItemsTargetLeft, clearedItemsTargetRight;
    Stage stageLeft, stageMiddle, stageRight;
    Core::RGameObject inputDisabler, scoreCanvas, goToHallwayButton;
    Vec3 scoreCanvasOriginalPos;
    ScoreBoard scoreBoardLeft, scoreBoardMiddle, scoreBoardRight;
    Ref<Engine::Sprite> defaultScreenSprite, winnerScreenSprite, goldStageSprite, silverStageSprite;
    Ref<Core::MWClickSpawner> flowerBouquetClickSpawner, trophyClickSpawner, crownClickSpawner;
    Ref<Core::MWClickSpawner> ribbonClickSpawnerMale, ribbonClickSpawnerFemale;
    Ref<Engine::AudioClip> applauseSound, scoreCountingSound, winMusicSound, smokeSound, confettiSound;
    float applauseSoundVolume = 1, scoreCountingSoundVolume = 1, winMusicSoundVolume = 1, smokeSoundVolume = 1,
          confettiSoundVolume = 1;

    bool isContestOngoing = false;
    bool isContestRoom = false;
    int nrOfSocketsOccupied = 0;
    float bgVolume = 1;
    Ref<Engine::AudioSource> backgroundSound;
    const Stage* winnerStage = nullptr;
    std::vector<std::shared_ptr<CharacterCooldown>> characterCooldowns;
    std::vector<Ref<MWDraggableObject>> spawnedFlowersList, spawnedTrophiesList, spawnedCrownsList,
        spawnedMaleRibbonsList, spawnedFemaleRibbonsList;

    bool StartPending() const { return pendingStart.Pending(); }
    void StartContest();
    void ScoreBoardsMovedUp();
    void MovingStageUpDone();
    void MovingStageDownDone();
    void ScoreBoardsMovedDown();
    void HandleBeforeSave();
    void HandleAfterLoad();
    void CheckContestAvailability(Ref<MWDraggableObject> draggable, bool comingFromCooldowns);
    void EnableWinDecorations(const Stage& winStage, const Stage& loseStage1, const Stage& loseStage2,
                              ScoreBoard& winnerScoreBoard);

protected:
    void WhenStarted() override;
    void WhenSaving() override { HandleBeforeSave(); }
    // Coming back from the background after a save cut a show off is the play press that ends it.
    void WhenPaused(bool paused) override;

private:
    MW_REFLECTED(MWCBeautyContestStageContestManager);
    std::vector<Stage*> Stages() { return {&stageLeft, &stageMiddle, &stageRight}; }
    std::vector<ScoreBoard*> Boards() { return {&scoreBoardLeft, &scoreBoardMiddle, &scoreBoardRight}; }
    void HandleSocketReceived(Ref<MWDraggableObject> draggable);
    void HandleSocketRemoved(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void HandleRoomChanged(const Core::RoomInformations& info);
    void HandlePlayButton();
    void ChangeStageSprite(const Ref<MWSocket>& socket, const Ref<Engine::Sprite>& sprite);
    void SetCooldowns();
    void StartCooldowns();
    void HideOtherUI();
    void ShowOtherUI();
    void DisableWinDecorations(const Stage& stage);
    void SpawnItemAndAddToSocket(const Ref<Core::MWClickSpawner>& spawner, const Ref<MWSocket>& receivingSocket,
                                 std::vector<Ref<MWDraggableObject>>& spawnedDraggables, bool hasPS);
    void MoveStageUp(const Stage& stage);
    void MoveStageDown(const Stage& stage);
    void MoveScoreCanvas(float dy);
    void Reset();
    void StopSounds();
    float MiddleX() const;
    float CanvasRise() const;
    Routine MoveTo(Ref<Engine::Transform> moved, Vec3 to, float seconds);
    Routine YLockCamera();
    Routine YClearTheStageArea(float clearDuration);
    Routine YWaitForMenusToClose();
    Routine YCalculateScores();
    Routine YMoveStageDownDelay(float delay);
    Routine YStartCoolingDown(std::shared_ptr<CharacterCooldown> charCooldown);
    Routine YFadeOutBG(float fadeTime);
    Routine YFadeInBG(float fadeTime);

    Ref<Menus::BottomMenu> bottomMenu;
    Ref<Menus::MWButtonListPopup> topLeftMenu;
    HiddenOverlays overlays;
    Engine::OwnSound applauseSoundAC, scoreCountingSoundAC, winMusicSoundAC, smokeSoundAC, confettiSoundAC;
    bool cutOffBySave = false;
    RoutineSlot cameraLock, fade;
    TimedCall pendingStart, pendingEnd;
};

} // namespace Mirrowen::Locations
