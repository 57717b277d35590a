// The sky of the balloon game: balloons rise from the points along its bottom, one after another, never from a point
// beside the last one, and clouds drift across it.
#pragma once

#include <vector>

#include "features/behaviour.hpp"

namespace Mirrowen::Features {

class BalloonCounter;

class BalloonSpawner : public Engine::Behaviour {
public:
    static inline Ref<BalloonSpawner> Instance; // the first one started

    std::vector<Ref<Engine::SceneObject>> balloonTemplates;
    float secondsBetweenSpawns = 0.8f;
    int balloonMaxVelocity = 3, balloonMinVelocity = 2;
    std::vector<Ref<Engine::Transform>> spawnPoints; // the last one is never used
    Ref<Engine::Transform> balloonsRoot;
    int prevIndex = -2;
    // The sign of this game, which judges the balloons it sends; none: the first sign started. A game placed in a
    // room beside the minigames' own scenes names its sign, so that each game counts only its own balloons.
    Ref<BalloonCounter> counter;

    // The next spawn point: one of all but the last, not within one of the previous. When no point is that far
    // from the previous one (fewer than five points), any but the last will do; -1 when there is none.
    int DrawSpawnIndex();
    // One balloon at the next point; null without a point or a template.
    Ref<Engine::SceneObject> Spawn();
    void ZoomOut();
    void ZoomIn();

protected:
    void WhenStarted() override;
    // A game that closes and opens again (one placed in a room) sends balloons again.
    void WhenEnabled() override;

private:
    MW_REFLECTED(BalloonSpawner);
    Routine Spawning();
    Routine Zoom(float to);
    RoutineSlot spawning, zooming;
};

// A cloud that drifts right to the sky's edge and comes back in from the left.
class CloudMovement : public Engine::Behaviour {
public:
    static constexpr float Leaves = 84;
    static constexpr float ComesBack = 60;

protected:
    void WhenStarted() override;
    void WhenEnabled() override;

private:
    MW_REFLECTED(CloudMovement);
    Routine Drift();
    RoutineSlot drifting;
};

} // namespace Mirrowen::Features
