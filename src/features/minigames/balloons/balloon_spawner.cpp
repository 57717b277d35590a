/*
 * Fills the balloon game's sky: one routine makes balloons at drawn spawn points, another scales
 * the field, and CloudMovement sends a cloud across and starts it over again. Spawn draws a point,
 * a template and a speed, and ties the new balloon to this sky's sign when it has one. Templates
 * and speeds are read at each spawn, which lets the power-ups change them in mid-game.
 */
#include "features/minigames/balloons/balloon_spawner.hpp"

#include <cmath>
#include <cstdlib>

#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "features/minigames/balloons/balloon.hpp"
#include "features/minigames/balloons/balloon_counter.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(BalloonSpawner, Engine::Behaviour, balloonTemplates, secondsBetweenSpawns, balloonMaxVelocity,
             balloonMinVelocity, spawnPoints, balloonsRoot, prevIndex, counter);
MW_COMPONENT(CloudMovement, Engine::Behaviour);

void BalloonSpawner::WhenStarted() {
    if (!Instance)
        Instance = Ref<BalloonSpawner>(this);
    // Two away from index 0, so the first draw may take any drawable point; -1 would rule out 0.
    prevIndex = -2;
    spawning.Restart(this, Spawning());
}

void BalloonSpawner::WhenEnabled() {
    // A reopened game goes on spawning with prevIndex as it was, so the next balloon still keeps
    // its distance from the last.
    if (HasStarted())
        spawning.Restart(this, Spawning());
}

int BalloonSpawner::DrawSpawnIndex() {
    const int drawable = static_cast<int>(spawnPoints.size()) - 1;
    if (drawable <= 0)
        return spawnPoints.empty() ? -1 : 0;
    // Leaves out the point used last and those next to it: with drawable 5 and prevIndex 2, far
    // holds 0 and 4.
    std::vector<int> far;
    for (int i = 0; i < drawable; ++i)
        if (std::abs(i - prevIndex) > 1)
            far.push_back(i);
    // With drawable 3 and prevIndex 1 no point is far enough, so any of the three may come, even
    // the same one again.
    const int index = far.empty() ? Engine::GameRandom().Range(0, drawable)
                                  : far[Engine::GameRandom().Range(0, static_cast<int>(far.size()))];
    prevIndex = index;
    return index;
}

Ref<Engine::SceneObject> BalloonSpawner::Spawn() {
    const int index = DrawSpawnIndex();
    if (index < 0 || !spawnPoints[index] || balloonTemplates.empty())
        return {};
    auto& chosen = balloonTemplates[Engine::GameRandom().Range(0, static_cast<int>(balloonTemplates.size()))];
    if (!chosen)
        return {};
    auto* made = Engine::SceneObject::Instantiate(*chosen, balloonsRoot.Get());
    const Vec3 at = spawnPoints[index]->Position();
    // Set as a world position after the parent is known, so a zoomed balloonsRoot does not shift
    // the place where the balloon appears.
    made->GetTransform().SetPosition({at.x, at.y, 0});
    made->GetTransform().SetLocalEulerAngles({0, 0, 0});
    // Without this the balloon would be judged by the first sign started, which may belong to
    // another game.
    if (!counter.IsEmpty())
        if (auto balloon = made->Get<BalloonBehaviour>())
            balloon->JudgedBy(counter);
    if (auto body = made->Get<Engine::Rigidbody2D>())
        body->SetVelocity({0, static_cast<float>(Engine::GameRandom().Range(balloonMinVelocity, balloonMaxVelocity))});
    return Ref<Engine::SceneObject>(made);
}

Routine BalloonSpawner::Spawning() {
    co_await NextFrame();
    if (spawnPoints.empty())
        Engine::LogWarning("Balloon sky {} has no spawn points", Owner().Name());
    // The loop runs on without spawn points too: Spawn then returns empty, and points added later
    // come into use.
    while (true) {
        Spawn();
        // Read anew each time: the power-ups change it at once.
        co_await Seconds(secondsBetweenSpawns);
    }
}

void BalloonSpawner::ZoomOut() {
    zooming.Restart(this, Zoom(0.5f));
}
void BalloonSpawner::ZoomIn() {
    zooming.Restart(this, Zoom(1));
}

Routine BalloonSpawner::Zoom(float to) {
    if (!balloonsRoot)
        co_return;
    // Starts from the present scale, so a zoom that replaces another midway does not jump: taking
    // over at 0.75, ZoomIn goes from there to 1, still in one second.
    const Vec3 from = balloonsRoot->LocalScale();
    co_await Over(1, [&](float t) {
        balloonsRoot->SetLocalScale({from.x + (to - from.x) * t, from.y + (to - from.y) * t, from.z});
    });
}

void CloudMovement::WhenStarted() {
    drifting.Restart(this, Drift());
}

void CloudMovement::WhenEnabled() {
    if (HasStarted())
        drifting.Restart(this, Drift());
}

Routine CloudMovement::Drift() {
    // The speed is 3 or 4, as Range leaves out its upper end, and holds until the routine is
    // restarted.
    const float speed = static_cast<float>(Engine::GameRandom().Range(3, 5));
    Engine::Transform& cloud = GetTransform();
    while (true) {
        const Vec3 from = cloud.Position();
        // The time follows from the distance left, which keeps the speed even: 12 units at speed 4
        // take 3 seconds. A cloud already beyond Leaves gets 0 rather than a negative time.
        const float seconds = std::max(0.f, (Leaves - from.x) / speed);
        co_await Over(seconds, [&](float t) { cloud.SetPosition({from.x + (Leaves - from.x) * t, from.y, from.z}); });
        const Vec3 here = cloud.Position();
        cloud.SetPosition({ComesBack, here.y, 0});
    }
}

} // namespace Mirrowen::Features
