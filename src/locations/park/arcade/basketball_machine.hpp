// The basketball machine: during a round the child flicks balls at nets that patrol left and right. A ball through
// a net scores that net's points with a label flying to the score; baskets in quick succession cheer louder; a clock
// target pops up here and there and a ball that hits it adds seconds. Thrown balls roll back into the rack, and each
// throw brings the next ball from the rack to the throwing spot.
#pragma once

#include <string>
#include <vector>

#include "locations/park/arcade/arcade_game.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1BasketballClock;
class MWCBrisko1BasketballNet;

class MWCBrisko1BasketballGame : public MWCBrisko1Game {
public:
    std::vector<Ref<MWCBrisko1BasketballNet>> nets;
    Ref<MWCBrisko1BasketballClock> clock;
    Ref<Engine::AudioClip> scoreTwoSound;  // the third basket of a streak and those after it
    Ref<Engine::AudioClip> scoreMoreSound; // the second basket of a streak
    float streakTime = 1;
    int scoreStreak = 0;

    void StartGame() override;
    void StopGame() override;
    using MWCBrisko1Game::AddPoint;
    void AddPoint(int value, Vec3 moveFrom) override;

protected:
    void WhenStarted() override;

private:
    void StopOnRoomChange();
    Routine EndStreak();

    RoutineSlot streak;
};

// A zone on the ball's way: passing it, the ball meets other colliders of the nets and is drawn in front of or
// behind them.
class MWCBrisko1BasketballLevel : public MWBehaviour {
public:
    std::vector<Ref<Engine::Collider2D>> addColliders, ignoreColliders;
    Ref<Engine::SceneObject> addNet, ignoreNet;
    std::string collisionLayerMask, ignoreLayerMask; // layer names
    int sortingOrder = 0;

protected:
    void WhenTriggerEnter(Engine::Collider2D& other) override;
};

} // namespace Mirrowen::Locations
