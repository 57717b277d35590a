// A piece of snakes and ladders: it walks a throw tile by tile along a little arc, is carried up ladders and down
// snakes, shares a tile with the other piece by stepping aside, and cheers on the goal.
#pragma once

#include "features/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
class SortingGroup;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

class BoardBehaviour;
class SnakesAndLadderTile;
class SnakesAndLadersGameBehaviour;

class GamePieceBehaviour : public Engine::Behaviour {
public:
    static constexpr int BelowOrder = 1550, AfterJumpOrder = 1551, AfterStepOrder = 1552;

    int currentIndex = 0;
    Ref<BoardBehaviour> board;
    Ref<SnakesAndLadersGameBehaviour> gameBehaviour;
    Ref<Engine::Animator> pieceAnimation;
    Ref<Engine::SceneObject> highLight, oppositePiece;
    Ref<Engine::SortingGroup> pieceCanvas; // looked up at start
    Ref<Engine::AudioClip> winSound, moveSound, ladderSound, snakeSound;
    bool iMoveInProgres = false;
    float animationTime = 0.5f;
    float ofset = 0.15f; // how far two pieces on one tile stand apart

    Routine MoveBy(int amount);
    void MoveToAnimation(int index);
    void MoveTo(int index);
    // Follows move tiles from the tile at index.
    void CheckIfEffect(int index);
    void StepForward() { MoveToAnimation(currentIndex + 1); }
    void SetActiveHightLight();
    void SetInactiveHightLight();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(GamePieceBehaviour);
    void Leave();
    void Join(int topOrder);
    static void Arrange(SnakesAndLadderTile& tile, int topOrder);
    void Place(Vec3 local, int order);
    Routine Step(Vec3 from);
    Routine Jump(Vec3 from, Vec3 to);
    Routine Cheer();
    RoutineSlot stepping, jumping, cheering;
};

} // namespace Mirrowen::Features
