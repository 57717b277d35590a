/*
 * Moves the view outside the windows with timed tweens, in two separate classes. The scenery
 * chains its steps through completion callbacks: a take-off rolls for 2 seconds and then climbs
 * for 3, a landing descends for 3 and then rolls out for 2. The drifting objects are sent off one
 * by one by a routine, each then looping by itself, and the stop relies on the resting places
 * recorded at start to bring them home.
 */
#include "locations/airport/flight/window_scenery.hpp"

#include "engine/math/random.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

namespace {
void Place(Engine::SceneObject& o, Vec3 at, float turn) {
    o.GetTransform().SetLocalPosition(at);
    o.GetTransform().SetLocalEulerAngles({0, 0, turn});
}
} // namespace

void MWCAirportMovingBG::TakeOff() {
    if (!backgrounds || !building)
        return;
    // The turns cross over: a take-off begins at landBGRotate, a landing at toBGRotate.
    Place(*backgrounds, toBGTeleport, landBGRotate);
    backgrounds->GetTransform().SetLocalScale({1, 1, 1});
    building->GetTransform().SetLocalPosition(toBuildingTeleport);
    Tween::Move(*backgrounds, {toStartMove, 0, 0}, 2)
        .Axes(Engine::Axes::X)
        .Local()
        .Ease(Engine::Ease::InSine)
        .OnComplete([this] { FinishTakeOff(); });
}

// Runs when the 2-second roll ends, so the building starts to leave at second 2 and is away by
// second 4, one second before the climb finishes.
void MWCAirportMovingBG::FinishTakeOff() {
    if (!backgrounds || !building)
        return;
    Tween::Turn(*backgrounds, {0, 0, toRotateTo}, 3).Local().Ease(Engine::Ease::Linear);
    Tween::Move(*backgrounds, toFlyMove, 3).Local().Ease(Engine::Ease::Linear);
    Tween::Move(*building, {toBuildingMove, 0, 0}, 2).Axes(Engine::Axes::X).Local().Ease(Engine::Ease::Linear);
}

void MWCAirportMovingBG::Land() {
    if (!backgrounds || !building)
        return;
    Place(*backgrounds, landBGTeleport, toBGRotate);
    // The landing shows the backdrop mirrored in x, and the flip outlasts it until TakeOff sets
    // the scale back to 1.
    backgrounds->GetTransform().SetLocalScale({-1, 1, 1});
    building->GetTransform().SetLocalPosition(landBuildingTeleport);
    Tween::Turn(*backgrounds, {0, 0, landRotateTo}, 3).Local().Ease(Engine::Ease::Linear).OnComplete([this] {
        FinishLanding();
    });
    Tween::Move(*backgrounds, landFlyMove, 3).Local().Ease(Engine::Ease::Linear);
    Tween::Move(*building, {landBuildingMove, 0, 0}, 2)
        .Axes(Engine::Axes::X)
        .Local()
        .Delay(1.6f)
        .Ease(Engine::Ease::Linear);
}

void MWCAirportMovingBG::FinishLanding() {
    if (backgrounds)
        Tween::Move(*backgrounds, {landFinishMove, 0, 0}, 2).Axes(Engine::Axes::X).Local().Ease(Engine::Ease::OutSine);
}

MW_REGISTER(MWCAirportMovingBG, MWBehaviour) {
    MW_FIELDS(MWCAirportMovingBG, backgrounds, building, toStartMove, landFinishMove, toBuildingMove, landBuildingMove,
              toRotateTo, landRotateTo, toFlyMove, landFlyMove, landBGTeleport, landBuildingTeleport, toBGTeleport,
              toBuildingTeleport, toBGRotate, landBGRotate)
    type.Operation<&MWCAirportMovingBG::TakeOff>("TakeOff");
    type.Operation<&MWCAirportMovingBG::Land>("Land");
    type.Operation<&MWCAirportMovingBG::FinishTakeOff>("FinishTakeOff");
    type.Operation<&MWCAirportMovingBG::FinishLanding>("FinishLanding");
}

// --- The drifting objects.

namespace {
std::uint8_t AxisOf(const std::string& dir) {
    return dir == "y" ? Engine::Axes::Y : Engine::Axes::X;
}
} // namespace

void MWCAirportSpawnRandom::WhenStarted() {
    startPoses.clear();
    // A missing object still gets an entry, which keeps startPoses[i] matched to spawnList[i].
    for (const Ref<Engine::SceneObject>& o : spawnList)
        startPoses.push_back(o ? o->GetTransform().LocalPosition() : Vec3{});
}

Routine MWCAirportSpawnRandom::StartSpawn(float time, std::string dir, float pos) {
    const std::uint8_t axis = AxisOf(dir);
    for (const Ref<Engine::SceneObject>& o : spawnList) {
        const Vec2 span = randomTimeToSpawn;
        random = (span.x * span.x + span.y * span.y) < 1e-10f ? static_cast<float>(Engine::GameRandom().Range(3, 7))
                                                              : Engine::GameRandom().Range(span.x, span.y);
        // The waits add up, since the loop does not wait for a drift to end: draws of 3, 5 and 4
        // send the objects off at seconds 3, 8 and 12. An empty entry still uses up its wait.
        co_await Seconds(random);
        if (!o)
            continue;
        // Only the drift axis is replaced: with pos 12 along x, an object resting at (2, 5) drifts
        // from (12, 5) back to (2, 5).
        Vec3 from = o->GetTransform().LocalPosition();
        (axis == Engine::Axes::Y ? from.y : from.x) = pos;
        Tween::MoveFrom(*o, from, time).Axes(axis).Local().Ease(Engine::Ease::Linear).Loop();
    }
}

void MWCAirportSpawnRandom::StartSpawnPublic(float time, std::string dir, float pos) {
    Engine::StartRoutine(*this, StartSpawn(time, std::move(dir), pos));
}

void MWCAirportSpawnRandom::StopRandomSpawning(float time, std::string dir) {
    // The routine goes first; left running, it would set off objects still waiting their turn
    // after the others had been sent home.
    StopAllRoutines();
    for (std::size_t i = 0; i < spawnList.size() && i < startPoses.size(); ++i) {
        const Ref<Engine::SceneObject>& o = spawnList[i];
        if (!o)
            continue;
        Tween::Stop(*o);
        if (dir.empty())
            o->GetTransform().SetLocalPosition(startPoses[i]);
        else
            Tween::Move(*o, startPoses[i], time).Axes(AxisOf(dir)).Local().Ease(Engine::Ease::Linear);
    }
}

MW_REGISTER(MWCAirportSpawnRandom, MWBehaviour) {
    MW_FIELDS(MWCAirportSpawnRandom, randomTimeToSpawn, spawnList, moveTime)
}

} // namespace Mirrowen::Locations
