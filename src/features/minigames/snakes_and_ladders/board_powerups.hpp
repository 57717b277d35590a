// The power-ups of snakes and ladders: balloons that lift a piece two rows or one, manholes that drop it a row, and
// a die that counts double for the child. Balloons and manholes change the board while on and leave it exactly as
// it was when switched off; having used them makes the end reward bigger.
#pragma once

#include <vector>

#include "features/minigames/minigame_controller.hpp"
#include "features/minigames/minigame_powerups.hpp"

namespace Mirrowen::Engine {
class Animator;
class Button;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

class BoardBehaviour;
class SnakesAndLadderTile;
class SnakesAndLadersGameBehaviour;

// What balloons and manholes share: the move tiles they made, with their objects, and the tiles they hold.
class BoardChangePowerup : public MinigamePowerups {
public:
    Ref<BoardBehaviour> board;
    std::vector<Ref<SnakesAndLadderTile>> moveTiles, invalidTiles;
    bool used = false;

    void Deactivate() override;

protected:
    void WhenStarted() override;
    // A move tile from start to target under the board's rules, with a copy of the picture under the start tile.
    void Place(int start, int target, int held, const Ref<Engine::SceneObject>& picture);
    bool Free(int index, bool withoutPiece) const;
    virtual std::vector<Ref<Engine::SceneObject>>& Objects() = 0;

private:
    MW_REFLECTED(BoardChangePowerup);
};

class Powerup_Balloon : public BoardChangePowerup {
public:
    Ref<Engine::SceneObject> longBalloon, shortBalloon;
    std::vector<Ref<Engine::SceneObject>> balloonObjects;

    void Activate() override;
    // One balloon two rows long or one; false when the board has no free start for it.
    bool MakeBalloon(bool isLong);

protected:
    std::vector<Ref<Engine::SceneObject>>& Objects() override { return balloonObjects; }

private:
    MW_REFLECTED(Powerup_Balloon);
};

class Powerup_Manhole : public BoardChangePowerup {
public:
    static constexpr int Count = 5;
    Ref<Engine::SceneObject> manhole;
    std::vector<Ref<Engine::SceneObject>> manholeObjects;

    void Activate() override;
    bool MakeManhole();

protected:
    std::vector<Ref<Engine::SceneObject>>& Objects() override { return manholeObjects; }

private:
    MW_REFLECTED(Powerup_Manhole);
};

class Powerup_Double : public MinigamePowerups {
public:
    Ref<SnakesAndLadersGameBehaviour> gameBehaviour;
    Ref<Engine::Animator> animator;
    Ref<Engine::Button> dice;

    void Activate() override;
    void Deactivate() override;

private:
    MW_REFLECTED(Powerup_Double);
    Routine Sparkle();
    RoutineSlot sparkle;
};

} // namespace Mirrowen::Features
