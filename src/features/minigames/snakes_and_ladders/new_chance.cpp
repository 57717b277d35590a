/*
 * Runs the offer to play on after the other piece has reached the goal. ShowPanel opens it and
 * starts the countdown, and each outcome ends in Grant or Lose. The pending _loseGameTimer doubles
 * as the sign that the offer is open: the currency button and, outside the editor, the advert
 * button do nothing without it.
 */
#include "features/minigames/snakes_and_ladders/new_chance.hpp"

#include <algorithm>

#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "features/adverts/placement/advert_watch.hpp"
#include "features/minigames/minigame_controller.hpp"
#include "features/minigames/snakes_and_ladders/board.hpp"
#include "features/minigames/snakes_and_ladders/die.hpp"
#include "features/minigames/snakes_and_ladders/game_piece.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(SnakesAndLadderNewChance, Engine::Behaviour, watchAd, currencyButton, newChancePanel, gameBehaviour,
             yellowPiece, redPiece, board, newChanceCurrency, isWatching);

void SnakesAndLadderNewChance::WhenStarted() {
    if (watchAd)
        watchAd->OnClick.Add<&SnakesAndLadderNewChance::StartAd>(this);
    if (currencyButton)
        currencyButton->OnClick.Add<&SnakesAndLadderNewChance::OnCurrencyButtonPressed>(this);
}

void SnakesAndLadderNewChance::Lose() {
    // Emptied so that the offer counts as closed from here on.
    _loseGameTimer = {};
    if (newChancePanel)
        newChancePanel->SetActive(false);
    if (MinigameController* controller = MinigameController::Instance.Get())
        controller->LooseGame();
}

void SnakesAndLadderNewChance::ShowPanel() {
    const bool online = HasInternet();
    const int owned = newChanceCurrency ? newChanceCurrency->Amount() : 0;
    // Offline with 99 there is no way to accept, so the game is lost without showing the panel;
    // with 100 the currency button appears.
    if (!online && owned < Price) {
        Lose();
        return;
    }
    if (newChancePanel)
        newChancePanel->SetActive(true);
    if (watchAd)
        watchAd->Owner().SetActive(online);
    if (currencyButton)
        currencyButton->Owner().SetActive(!online);
    _loseGameTimer = After(*this, Countdown, &SnakesAndLadderNewChance::Lose);
}

void SnakesAndLadderNewChance::OnCurrencyButtonPressed() {
    // Grant ends the countdown, so a second press cannot pay twice: 250 becomes 150 and stays
    // there.
    if (!newChanceCurrency || newChanceCurrency->Amount() < Price || !_loseGameTimer.Pending())
        return;
    newChanceCurrency->SetAmount(newChanceCurrency->Amount() - Price);
    Grant();
}

void SnakesAndLadderNewChance::StartAd() {
    if (Engine::App::IsEditor()) {
        Grant();
        return;
    }
    if (isWatching || !_loseGameTimer.Pending())
        return;
    watching_ = WatchAdvert();
}

Engine::Task<void> SnakesAndLadderNewChance::WatchAdvert() {
    std::shared_ptr<IRewardedAd> ad = LoadedAd<IRewardedAd>();
    // Returns before the countdown is touched: it runs on, and the button can be tried again.
    if (!ad)
        co_return;
    bool watched = false;
    {
        FocusPause focus;
        // Stopped while the advert is up, or Lose could strike in the middle of it.
        _loseGameTimer.Cancel();
        _loseGameTimer = {};
        isWatching = true;
        try {
            // An error leaves watched false and is treated like an advert not seen to the end.
            watched = co_await ad->ShowAsync();
        } catch (const std::exception& e) {
            Engine::LogWarning("{}: the new chance's advert ended with an error: {}", Owner().Name(), e.what());
        }
        isWatching = false;
    }
    // The component may have been destroyed during the wait, so this comes before the panel,
    // pieces or timer are used.
    if (IsDestroyed())
        co_return;
    if (watched)
        Grant();
    else
        _loseGameTimer = After(*this, Countdown, &SnakesAndLadderNewChance::Lose);
}

void SnakesAndLadderNewChance::Grant() {
    // Paid for: the countdown must not take the game away after all.
    _loseGameTimer.Cancel();
    _loseGameTimer = {};
    if (newChancePanel)
        newChancePanel->SetActive(false);
    if (yellowPiece && redPiece) {
        // Just behind the child's piece; from the start tile there is no tile behind, so the start.
        const int behind = std::max(0, yellowPiece->currentIndex - 1);
        // MoveTo does not follow move tiles itself, hence the second call. With the yellow piece
        // on 7 the red one goes to 6, and if 6 leads to 2, on to 2.
        redPiece->MoveTo(behind);
        redPiece->CheckIfEffect(behind);
    }
    if (gameBehaviour)
        gameBehaviour->ResetDice();
}

} // namespace Mirrowen::Features
