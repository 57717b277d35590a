// The controller of snakes and ladders and its panels: the win pays more for each power-up used, the game's piece
// arriving first offers a new chance, the close button pauses, and the pause panel's quit ends the game.
#pragma once

#include "features/minigames/minigame_controller.hpp"

namespace Mirrowen::Engine {
class Button;
}

namespace Mirrowen::Features {

class Powerup_Balloon;
class Powerup_Manhole;
class SnakesAndLadderNewChance;

class MinigameController_SnakesAndLadders : public MinigameController {
public:
    Ref<Engine::SceneObject> startScreen, winScreen, pauseScreen, looseScreen;
    Ref<SnakesAndLadderNewChance> newChance;
    Ref<CurrencyType> rewardCurrency;
    Ref<ObjectUniqueTag> vipTag;
    Ref<Powerup_Manhole> manhole;
    Ref<Powerup_Balloon> balloon;

    // The end reward: more when the manholes or the balloons were used this game, twice while the pass is on.
    int EndReward(bool won) const;

    void StartGame() override;
    void WinGame() override;
    void LooseGame() override;
    void NewChanceGame() override;
    void CloseGame() override;
    void StopGame() override;
    // The back key: back to the game from the pause, the end screens' quit, nothing while a new chance is
    // offered (its countdown decides), else the pause.
    void HandleBackButton() override;

protected:
    // The game opens on its start screen.
    void WhenStarted() override;

private:
    MW_REFLECTED(MinigameController_SnakesAndLadders);
    void Pay(int amount);
};

// A small pause panel: play hides it, quit ends the game.
class MinigamePause : public Engine::Behaviour {
public:
    Ref<Engine::Button> quit, play;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MinigamePause);
    void Play();
    void Quit();
};

class MiniGameScoreEvent;

// The pause screen of snakes and ladders: play goes back to the game and its music, quit ends it as the child's
// own choice.
class SnakesAndLadderMinigamePause : public Engine::Behaviour {
public:
    Ref<Engine::Button> quit, play;
    Ref<Engine::AudioSource> source;
    Ref<MiniGameScoreEvent> miniGameScoreEvent; // found in the game's scene at start

    void PlayClicked();
    void QuitClicked();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(SnakesAndLadderMinigamePause);
};

} // namespace Mirrowen::Features
