/*
 * Steers a game from its start screen to its end and pays the reward. A win pays and shows its
 * screen at once, while NewChanceGame lets the offer decide whether LooseGame follows. Pay adds to
 * both the currency and rewardsCollected, and StopGame later reports the latter. The pause panels
 * and the back key reach the same StopGame, the panels through MinigameController::Instance.
 */
#include "features/minigames/snakes_and_ladders/snakes_and_ladders_game.hpp"

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "features/minigames/minigame_events.hpp"
#include "features/minigames/minigame_starter.hpp"
#include "features/minigames/overlay_scene.hpp"
#include "features/minigames/snakes_and_ladders/board_powerups.hpp"
#include "features/minigames/snakes_and_ladders/end_screens.hpp"
#include "features/minigames/snakes_and_ladders/new_chance.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(MinigameController_SnakesAndLadders, MinigameController, startScreen, winScreen, pauseScreen, looseScreen,
             newChance, rewardCurrency, vipTag, manhole, balloon);
MW_COMPONENT(MinigamePause, Engine::Behaviour, quit, play);
MW_COMPONENT(SnakesAndLadderMinigamePause, Engine::Behaviour, quit, play, source);

// The power-ups do not add up: the manhole's 45 takes precedence over the balloon's 30, even when
// both were used. A win with the balloon and the pass pays 30 * 3 * 2 = 180; a plain loss pays 15.
int MinigameController_SnakesAndLadders::EndReward(bool won) const {
    int amount = manhole && manhole->used ? 45 : balloon && balloon->used ? 30 : 15;
    if (won)
        amount *= 3;
    if (vipTag && vipTag->IsUnlocked())
        amount *= 2;
    return amount;
}

void MinigameController_SnakesAndLadders::WhenStarted() {
    MinigameController::WhenStarted();
    MarkNeverSaved(Owner());
    StartGame();
}

void MinigameController_SnakesAndLadders::StartGame() {
    if (startScreen)
        ShowScreen(startScreen);
}

void MinigameController_SnakesAndLadders::Pay(int amount) {
    // Counted even without a currency, so the sum reported by StopGame does not depend on one
    // being set.
    rewardsCollected += amount;
    if (rewardCurrency)
        rewardCurrency->SetAmount(rewardCurrency->Amount() + amount);
}

void MinigameController_SnakesAndLadders::WinGame() {
    // Paid before the screen is shown, so the currency already holds the reward when the screen
    // opens.
    Pay(EndReward(true));
    ShowScreen(winScreen);
}

void MinigameController_SnakesAndLadders::LooseGame() {
    Pay(EndReward(false));
    ShowScreen(looseScreen);
}

void MinigameController_SnakesAndLadders::NewChanceGame() {
    // Without an offer to show, the game is lost straight away instead of hanging on the goal.
    if (newChance)
        newChance->ShowPanel();
    else
        LooseGame();
}

void MinigameController_SnakesAndLadders::CloseGame() {
    ShowScreen(pauseScreen);
}

void MinigameController_SnakesAndLadders::StopGame() {
    InvokeEvent(rewardCurrency, rewardsCollected);
    // Taken as a copy before the stop, so the closing event can still name the scene that was
    // played.
    const std::string scene = SceneName();
    if (MinigameStarter::Instance)
        MinigameStarter::Instance->StopMinigame();
    OnMiniGameClosed.Raise(scene, std::to_string(rewardAmount), std::to_string(missionCounter));
}

void MinigameController_SnakesAndLadders::HandleBackButton() {
    // The key is swallowed here, so it can neither pause the game nor skip the offer.
    if (newChance && newChance->newChancePanel && newChance->newChancePanel->ActiveSelf())
        return;
    const std::vector<Ref<Engine::SceneObject>> shown = ShownScreens();
    // Walked from the last entry back, so the latest screen in the list answers first. Entries
    // whose object is gone are passed over.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (!*it)
            continue;
        if (auto pause = (*it)->GetInChildren<SnakesAndLadderMinigamePause>(true)) {
            pause->PlayClicked();
            return;
        }
        if (auto end = (*it)->GetInChildren<SnakesAndLadderScreen>(true)) {
            end->QuitClicked();
            return;
        }
    }
    MinigameController::HandleBackButton();
}

void MinigamePause::WhenStarted() {
    if (play)
        play->OnClick.Add<&MinigamePause::Play>(this);
    if (quit)
        quit->OnClick.Add<&MinigamePause::Quit>(this);
}

void MinigamePause::Play() {
    // Only hidden, so the same panel can be shown again; the snakes and ladders pause destroys its
    // object instead.
    Owner().SetActive(false);
}

void MinigamePause::Quit() {
    if (MinigameController* controller = MinigameController::Instance.Get())
        controller->StopGame();
}

void SnakesAndLadderMinigamePause::WhenStarted() {
    if (Engine::Scene* scene = Owner().GetScene())
        for (Engine::SceneObject* root : scene->Roots())
            if (!miniGameScoreEvent)
                miniGameScoreEvent = root->GetInChildren<MiniGameScoreEvent>(true);
    if (play)
        play->OnClick.Add<&SnakesAndLadderMinigamePause::PlayClicked>(this);
    if (quit)
        quit->OnClick.Add<&SnakesAndLadderMinigamePause::QuitClicked>(this);
}

void SnakesAndLadderMinigamePause::PlayClicked() {
    Engine::Destroy(Owner());
    if (source)
        source->Stop();
    if (MinigameController* controller = MinigameController::Instance.Get())
        controller->StartBackgroundSound();
}

void SnakesAndLadderMinigamePause::QuitClicked() {
    // The reason is set before StopGame, so it is in place when the game closes.
    if (miniGameScoreEvent)
        miniGameScoreEvent->SetReason("exit_button");
    if (MinigameController* controller = MinigameController::Instance.Get())
        controller->StopGame();
    if (source)
        source->Stop();
}

} // namespace Mirrowen::Features
