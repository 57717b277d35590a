// When the game's piece reaches the goal first, the child is offered to play on: for a rewarded advert while
// online, for 100 of a currency offline. Without an answer within five seconds the game is lost.
#pragma once

#include "engine/time/task.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/currency.hpp"

namespace Mirrowen::Engine {
class Button;
}

namespace Mirrowen::Features {

class BoardBehaviour;
class GamePieceBehaviour;
class SnakesAndLadersGameBehaviour;

class SnakesAndLadderNewChance : public Engine::Behaviour {
public:
    static constexpr int Price = 100;
    static constexpr float Countdown = 5;

    Ref<Engine::Button> watchAd, currencyButton;
    Ref<Engine::SceneObject> newChancePanel;
    Ref<SnakesAndLadersGameBehaviour> gameBehaviour;
    Ref<GamePieceBehaviour> yellowPiece, redPiece; // the child's piece, and the one that goes back behind it
    Ref<BoardBehaviour> board;
    Ref<CurrencyType> newChanceCurrency;
    bool isWatching = false;

    void ShowPanel();
    void OnCurrencyButtonPressed();
    void StartAd();
    bool CountingDown() const { return _loseGameTimer.Pending(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(SnakesAndLadderNewChance);
    Engine::Task<void> WatchAdvert();
    void Grant();
    void Lose();
    TimedCall _loseGameTimer;
    Engine::Task<void> watching_;
};

} // namespace Mirrowen::Features
