/*
 * Runs a round as one coroutine: a throw, the child's piece, a second throw, the game's piece.
 * Throw leaves its result in random, and PlayARound turns that into steps for the piece's own
 * routine. isActionInProgres is the handshake: the round sets it to 1 or 2 as it hands over, then
 * waits until it is back at 0. The random draws go through Draws, which picks the seeded generator
 * or the game's shared one.
 */
#include "features/minigames/snakes_and_ladders/die.hpp"

#include <numeric>

#include "core/sound/mw_audio_controller.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "features/minigames/snakes_and_ladders/game_piece.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(SnakesAndLadersGameBehaviour, Engine::Behaviour, diceSprites, diceImage, rollButton, diceAnimator,
             playerPiece, computerPiece, diceLoopAudio, diceStopAudio, isDoubled, isActionInProgres, random,
             diceChances, seed);

void SnakesAndLadersGameBehaviour::WhenStarted() {
    if (seed != 0)
        own_.SetSeed(static_cast<std::uint64_t>(seed));
    if (rollButton)
        rollButton->OnClick.Add<&SnakesAndLadersGameBehaviour::RollTheDie>(this);
    ShowDiceImage(0);
}

Engine::Random& SnakesAndLadersGameBehaviour::Draws() {
    return seed != 0 ? own_ : Engine::GameRandom();
}

// Both tests are needed: isActionInProgres is still 0 while the die is being thrown, and
// roundRunning_ covers that time.
void SnakesAndLadersGameBehaviour::RollTheDie() {
    // A button switched on again in the middle of a round (the double die's sparkle) starts no second round.
    if (isActionInProgres != 0 || roundRunning_)
        return;
    round.Restart(this, PlayARound());
}

int SnakesAndLadersGameBehaviour::GetRandomDiceNumber() {
    // Adds up the weights until the running sum reaches r. With 2, 2, 2, 1, 1, 1 the sum is 9, and
    // r = 5.5 stops at 6, which is index 2, the face of 3.
    const float sum = std::accumulate(diceChances.begin(), diceChances.end(), 0.f);
    const float r = Draws().Range(0.f, sum);
    float running = 0;
    for (int i = 0; i < 6; ++i) {
        running += diceChances[i];
        if (running >= r)
            return i;
    }
    return 5;
}

std::array<float, 6> SnakesAndLadersGameBehaviour::Percentages() const {
    const float sum = std::accumulate(diceChances.begin(), diceChances.end(), 0.f);
    std::array<float, 6> out{};
    for (int i = 0; i < 6; ++i)
        out[i] = sum > 0 ? diceChances[i] / sum * 100 : 0;
    return out;
}

void SnakesAndLadersGameBehaviour::SetRollable(bool on) {
    if (rollButton)
        rollButton->interactable = on;
}

void SnakesAndLadersGameBehaviour::ResetDice() {
    SetRollable(true);
    // Also releases a round that is waiting for a piece to finish.
    isActionInProgres = 0;
    ShowDiceImage(0);
}

void SnakesAndLadersGameBehaviour::ShowDiceImage(int index) {
    if (!diceImage)
        return;
    diceImage->SetEnabled(true);
    if (index >= 0 && index < static_cast<int>(diceSprites.size()))
        diceImage->sprite = diceSprites[index];
}

void SnakesAndLadersGameBehaviour::HideDiceImage() {
    if (diceImage)
        diceImage->SetEnabled(false);
}

Routine SnakesAndLadersGameBehaviour::Throw() {
    audioController = PlayOnce(*this, diceLoopAudio, {.delay = 0.4f, .at = this});
    // The tumbling pictures take draws too, five before the one that counts, so changing this loop
    // changes what a seeded die throws.
    for (int i = 0; i < 5; ++i) {
        ShowDiceImage(Draws().Range(0, 5));
        co_await Seconds(0.1f);
    }
    random = GetRandomDiceNumber();
    ShowDiceImage(random);
    co_await Seconds(0.1f);
    if (audioController)
        audioController->Stop();
    audioController = PlayOnce(*this, diceStopAudio, {.at = this});
    co_await Seconds(0.9f);
}

Routine SnakesAndLadersGameBehaviour::PlayARound() {
    roundRunning_ = true;
    SetRollable(false);
    if (diceAnimator)
        diceAnimator->SetTrigger("playDice");
    co_await Seconds(0.1f);
    co_await Throw();
    HideDiceImage();
    // Set before the move starts; set afterwards, it could overwrite a 0 written during the move
    // and leave the round waiting.
    isActionInProgres = 1;
    if (playerPiece) {
        playerPiece->SetActiveHightLight();
        // random counts from 0, so 3 means four steps, or eight when doubled. The game's piece
        // below is never doubled.
        const int steps = (random + 1) * (isDoubled ? 2 : 1);
        Engine::StartRoutine(*playerPiece, playerPiece->MoveBy(steps));
    } else {
        isActionInProgres = 0;
    }
    // A piece on the goal leaves the round waiting here: the end of the game takes over.
    co_await Until([this] { return isActionInProgres == 0; });
    ShowDiceImage(0);
    if (playerPiece)
        playerPiece->SetInactiveHightLight();
    if (diceAnimator)
        diceAnimator->SetTrigger("playDice");
    co_await Seconds(0.1f);
    co_await Throw();
    HideDiceImage();
    isActionInProgres = 2;
    if (computerPiece) {
        computerPiece->SetActiveHightLight();
        Engine::StartRoutine(*computerPiece, computerPiece->MoveBy(random + 1));
    } else {
        isActionInProgres = 0;
    }
    co_await Until([this] { return isActionInProgres == 0; });
    SetRollable(true);
    if (computerPiece)
        computerPiece->SetInactiveHightLight();
    ShowDiceImage(0);
    // The button is on again, but taps do nothing for this second because roundRunning_ is still
    // set.
    co_await Seconds(1);
    roundRunning_ = false;
}

} // namespace Mirrowen::Features
