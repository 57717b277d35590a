/*
 * Builds the passing town: BuildingSpawner makes buildings, stars and balloons around its own
 * place, and BuildingMovement carries its object left each physics step until it has gone its
 * distance and is destroyed. The speed in BuildingMoovementData drives both the scrolling and the
 * waits between spawns, so 0 halts the town. The background is a chain: a piece that has moved its
 * own length lets its spawner make the next. Stars list themselves with their spawner so that
 * their pictures can be changed in flight.
 */
#include "features/minigames/paper_plane/town.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(BuildingMoovementData, Engine::DataAsset, speed);
MW_COMPONENT(BuildingData, Engine::DataAsset, sprite, spawnMinHight, spawnMaxHight, buildingHight);
MW_COMPONENT(BuildingParameters, Engine::Behaviour, spriteRenderer, collider);
MW_COMPONENT(BuildingSpawner, Engine::Behaviour, buildingPref, balloonHight, balloonMaxPosition, balloonPref, starHight,
             starMaxPosition, starPref, buildingData, moovementData, shouldSpawnRainbowStars, rainbowStarSprite);
MW_COMPONENT(BuildingMovement, Engine::Behaviour, distance, movementData);
MW_COMPONENT(BackgroundElementSpawner, Engine::Behaviour, backgroundBuildingPref);
MW_COMPONENT(BackgroundBuildingMover, Engine::Behaviour, spawner, distance, buildingLength, canSpawnNew, moovementData);
MW_COMPONENT(StarBehaviour, Engine::Behaviour, buildingSpawner, spriteRenderer);
MW_COMPONENT(BaloonRandomColor, Engine::Behaviour, spriteRenderer, colors);
MW_COMPONENT(BalloonPop, Engine::Behaviour, balloonPopTemplate);
MW_REGISTER(PopedBalloonBehaviour, Engine::Behaviour) {
    type.Operation<&PopedBalloonBehaviour::OnAnimationEnded>("OnAnimationEnded");
}

// --- A building

void BuildingParameters::SetSprite(Ref<Engine::Sprite> sprite) {
    if (spriteRenderer)
        spriteRenderer->SetSpriteKeepingSize(sprite);
    if (collider && sprite) {
        const Engine::Bounds bounds = sprite->GetBounds();
        // The collider is a tenth narrower than the picture, so a width of 2 becomes 1.8; the
        // offset follows the sprite's centre, which its pivot may not share.
        collider->SetSize({bounds.Size().x * 0.9f, bounds.Size().y});
        collider->SetOffset({bounds.center.x, bounds.center.y});
    }
}

// --- The spawner

void BuildingSpawner::WhenStarted() {
    StartRoutine(*this, Spawning());
}

Ref<Engine::SceneObject> BuildingSpawner::Make(const Engine::SceneObject& original, Vec3 at) {
    Engine::SceneObject* made = Engine::SceneObject::Instantiate(original, &GetTransform());
    made->GetTransform().SetPosition(at);
    made->SetActive(true);
    return Ref<Engine::SceneObject>(made);
}

Ref<Engine::SceneObject> BuildingSpawner::SpawnBuilding(bool balloon) {
    if (!buildingPref || buildingData.empty())
        return {};
    // The integer Range has to leave out its upper bound here, or the index could run past the
    // end.
    const Ref<BuildingData>& kind =
        buildingData[static_cast<std::size_t>(Engine::GameRandom().Range(0, static_cast<int>(buildingData.size())))];
    if (!kind)
        return {};
    const float offset = Engine::GameRandom().Range(kind->spawnMinHight, kind->spawnMaxHight);
    const Vec3 here = GetTransform().Position();
    Ref<Engine::SceneObject> building = Make(*buildingPref, {here.x, here.y + offset, here.z});
    if (Ref<BuildingParameters> parameters = building->GetInChildren<BuildingParameters>(true))
        parameters->SetSprite(kind->sprite);
    // Heights count from the spawner: an offset of -2 and a buildingHight of 5 put the roof at 3,
    // and the balloon or star goes above that.
    const float top = offset + kind->buildingHight;
    if (balloon)
        SpawnBalloon(top);
    else
        SpawnStar(top);
    return building;
}

// Needs more than 3.5 units between the roof and balloonMaxPosition: with a maximum of 8, a roof
// at 4 gets a balloon and one at 5 does not. The lower end of the range keeps half a balloon's
// height above the roof.
Ref<Engine::SceneObject> BuildingSpawner::SpawnBalloon(float top) {
    if (!balloonPref || std::abs(balloonMaxPosition - top) <= 3.5f)
        return {};
    const float y = Engine::GameRandom().Range(balloonHight * 0.5f + top, balloonMaxPosition);
    const Vec3 here = GetTransform().Position();
    return Make(*balloonPref, {here.x - 1, here.y + y, here.z});
}

Ref<Engine::SceneObject> BuildingSpawner::SpawnStar(float top) {
    if (!starPref || std::abs(starMaxPosition - top) <= 2)
        return {};
    const float y = Engine::GameRandom().Range(starHight * 0.5f + top, starMaxPosition - starHight * 0.5f);
    const Vec3 here = GetTransform().Position();
    Engine::SceneObject* made = Engine::SceneObject::Instantiate(*starPref, &GetTransform());
    made->GetTransform().SetPosition({here.x, here.y + y, here.z});
    if (Ref<StarBehaviour> star = made->GetInChildren<StarBehaviour>(true)) {
        star->buildingSpawner = Ref<BuildingSpawner>(this);
        if (shouldSpawnRainbowStars && star->spriteRenderer && rainbowStarSprite)
            star->spriteRenderer->SetSpriteKeepingSize(rainbowStarSprite);
    }
    made->SetActive(true);
    return Ref<Engine::SceneObject>(made);
}

// The waits are the time a building takes to scroll 12 units (3.6 for the second of a close pair); while the town
// stands still nothing new comes.
Routine BuildingSpawner::Spawning() {
    // Speed is in units per physics step, counted here as 0.03 seconds: at 0.1, 12 units are 120
    // steps or 3.6 seconds. The division is why the speed is checked for 0 before each wait.
    const auto wait = [this](float units) { return units / Speed() * 0.03f; };
    while (true) {
        while (Speed() == 0)
            co_await NextFrame();
        // Of ten rounds about four make a close pair, four a single building and two a lone star.
        // The pair's first building asks for a star, its second for a balloon half the time; a
        // single one asks for a balloon one time in three.
        const float r = Engine::GameRandom().Value();
        if (r < 0.4f) {
            SpawnBuilding(false);
            if (Speed() == 0)
                continue;
            co_await Seconds(wait(3.6f));
            co_await Engine::EndOfFrame();
            SpawnBuilding(Engine::GameRandom().Range(0, 2) == 0);
        } else if (r < 0.8f) {
            SpawnBuilding(Engine::GameRandom().Range(0, 3) == 0);
        } else {
            SpawnStar(0);
        }
        if (Speed() == 0)
            continue;
        co_await Seconds(wait(12));
        co_await Engine::EndOfFrame();
    }
}

// --- Scrolling

void BuildingMovement::EachPhysicsStep() {
    const Vec3 at = GetTransform().Position();
    // The limit is measured from originalXPosition: at a speed of 0.1, a distance of 30 lasts
    // about 300 steps.
    if (at.x > originalXPosition - distance) {
        GetTransform().SetPosition({at.x - (movementData ? movementData->speed : 0), at.y, at.z});
        return;
    }
    Engine::Destroy(Owner());
}

void BackgroundElementSpawner::WhenStarted() {
    StartRoutine(*this, Spawning());
}

Routine BackgroundElementSpawner::Spawning() {
    while (backgroundBuildingPref) {
        Engine::SceneObject* piece = Engine::SceneObject::Instantiate(*backgroundBuildingPref, &GetTransform());
        piece->GetTransform().SetPosition(GetTransform().Position());
        if (Ref<BackgroundBuildingMover> mover = piece->GetInChildren<BackgroundBuildingMover>(true)) {
            mover->spawner = Ref<BackgroundElementSpawner>(this);
            mover->canSpawnNew = true;
        }
        piece->SetActive(true);
        // The newest piece raises this flag, and it is cleared before the next round, so one
        // request makes one piece.
        co_await Until([this] { return canSpawnBuilding; });
        canSpawnBuilding = false;
    }
}

void BackgroundBuildingMover::EachPhysicsStep() {
    const Vec3 at = GetTransform().Position();
    if (at.x <= originalXPosition - distance) {
        Engine::Destroy(Owner());
        return;
    }
    const float x = at.x - (moovementData ? moovementData->speed : 0) * 0.5f;
    GetTransform().SetPosition({x, at.y, at.z});
    // With a buildingLength of 20 and a speed of 0.1 this comes after about 400 steps of 0.05.
    // canSpawnNew keeps the piece from asking again on later steps. A distance much shorter than
    // buildingLength would destroy the piece before it asks, and the background would end.
    if (canSpawnNew && spawner && x <= originalXPosition - buildingLength) {
        canSpawnNew = false;
        spawner->canSpawnBuilding = true;
    }
}

// --- Stars and balloons

void StarBehaviour::WhenStarted() {
    if (!spriteRenderer)
        spriteRenderer = GetInChildren<Engine::SpriteRenderer>();
    if (buildingSpawner)
        buildingSpawner->stars.push_back(Ref<StarBehaviour>(this));
}

void StarBehaviour::WhenDestroyed() {
    // Empty references are dropped too, as this star's own may already read as empty by now.
    if (buildingSpawner)
        std::erase_if(buildingSpawner->stars, [this](const Ref<StarBehaviour>& s) { return !s || s.Get() == this; });
}

void BaloonRandomColor::WhenStarted() {
    if (spriteRenderer && !colors.empty())
        spriteRenderer->SetColor(
            colors[static_cast<std::size_t>(Engine::GameRandom().Range(0, static_cast<int>(colors.size())))]);
}

void BalloonPop::Pop() {
    if (!balloonPopTemplate)
        return;
    // The burst hangs on the parent and not on this object, since CollisionManager destroys the
    // balloon right after Pop.
    Engine::Transform* parent = GetTransform().Parent();
    Engine::SceneObject* burst = Engine::SceneObject::Instantiate(*balloonPopTemplate, parent);
    burst->GetTransform().SetPosition(GetTransform().Position());
    Ref<Engine::SpriteRenderer> own = GetInChildren<Engine::SpriteRenderer>();
    if (Ref<Engine::SpriteRenderer> picture = burst->GetInChildren<Engine::SpriteRenderer>(true); picture && own)
        picture->SetColor(own->GetColor());
    burst->SetActive(true);
}

void PopedBalloonBehaviour::WhenStarted() {
    StartRoutine(*this, Burst());
}

Routine PopedBalloonBehaviour::Burst() {
    Engine::Tween::Scale(*this, {1.6f, 1.6f, 1}, 0.3f).Local();
    // Only the fade is awaited; the scaling runs beside it for the same 0.3 seconds, so the burst
    // is destroyed when both have run.
    co_await Engine::Tween::Fade(*this, 0, 0.3f);
    OnAnimationEnded();
}

void PopedBalloonBehaviour::OnAnimationEnded() {
    Engine::Destroy(Owner());
}

} // namespace Mirrowen::Features
