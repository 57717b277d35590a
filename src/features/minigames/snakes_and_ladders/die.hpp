// The die of snakes and ladders and the rounds it starts: the child's throw moves the child's piece, then the die
// throws for the game's piece. Low numbers come up twice as often as high ones.
#pragma once

#include <array>
#include <vector>

#include "engine/math/random.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
class Button;
class Image;
class Sprite;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

class GamePieceBehaviour;

class SnakesAndLadersGameBehaviour : public Engine::Behaviour {
public:
    std::vector<Ref<Engine::Sprite>> diceSprites; // the face of 1 first
    Ref<Engine::Image> diceImage;
    Ref<Engine::Button> rollButton;
    Ref<Engine::Animator> diceAnimator;
    Ref<GamePieceBehaviour> playerPiece, computerPiece;
    Ref<Engine::AudioClip> diceLoopAudio, diceStopAudio;
    bool isDoubled = false;
    int isActionInProgres = 0; // 0 no piece moves, 1 the child's, 2 the game's
    int random = 0;            // the last throw, 0 to 5
    std::array<float, 6> diceChances{2, 2, 2, 1, 1, 1};
    // Not 0: the die throws a fixed sequence of its own, the same in every game.
    int seed = 0;

    // A tap on the die: a round, unless one is running.
    void RollTheDie();
    int GetRandomDiceNumber();
    std::array<float, 6> Percentages() const;
    void ResetDice();
    void ShowDiceImage(int index);
    bool RoundRunning() const { return roundRunning_; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(SnakesAndLadersGameBehaviour);
    Engine::Random& Draws();
    Routine PlayARound();
    Routine Throw();
    void HideDiceImage();
    void SetRollable(bool on);
    RoutineSlot round;
    bool roundRunning_ = false;
    Engine::Random own_;
    Ref<Core::MWAudioController> audioController;
};

} // namespace Mirrowen::Features
