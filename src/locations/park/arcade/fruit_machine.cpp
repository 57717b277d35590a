/*
 * Runs a catching round: the spawner's loop drops copies of random items between two limits, the
 * bucket follows the pointer, and each item settles its own fate from the trigger contacts it
 * gets. A catch goes from the item to the game found among its parents, which adds points or
 * seconds and plays the matching sound. What an item is spawned under therefore has to stand below
 * the game, or the catch pays nothing. Starting and stopping the game also starts and stops the
 * spawner.
 */
#include "locations/park/arcade/fruit_machine.hpp"

#include <algorithm>

#include "core/utilities/mw_utilities.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

namespace {

// An empty list gives an empty reference instead of an index into nothing.
Ref<Engine::AudioClip> AnyOf(const std::vector<Ref<Engine::AudioClip>>& clips) {
    if (clips.empty())
        return {};
    return clips[Engine::GameRandom().Range(0, static_cast<int>(clips.size()))];
}

} // namespace

void MWCBrisko1FruitGameSpawner::WhenStarted() {
    // The limits are read once, so moving them later has no effect on the drops. A limit that is
    // not set leaves its x at 0.
    if (limitLeft)
        limitLeftX = limitLeft->Position().x;
    if (limitRight)
        limitRightX = limitRight->Position().x;
}

void MWCBrisko1FruitGameSpawner::StartSpawnLoop() {
    if (isSpawning)
        return;
    isSpawning = true;
    if (!loop.IsRunning())
        loop.Restart(this, SpawnLoop());
}

float MWCBrisko1FruitGameSpawner::GetRandomSpawnDelay() const {
    return Engine::GameRandom().Range(spawnIntervall.x, spawnIntervall.y);
}

Routine MWCBrisko1FruitGameSpawner::SpawnLoop() {
    while (isSpawning) {
        // The pause comes before the drop, so a round opens with a wait, 0.6 to 1.2 seconds by
        // default. The flag is read only ahead of the pause: a loop stopped during it still drops
        // one last item.
        co_await Seconds(GetRandomSpawnDelay());
        Spawn();
    }
}

void MWCBrisko1FruitGameSpawner::Spawn() {
    if (items.empty())
        return;
    const Ref<Engine::SceneObject>& kind = items[Engine::GameRandom().Range(0, static_cast<int>(items.size()))];
    // An empty entry in the list costs one drop; the loop carries on with the next.
    if (!kind)
        return;
    Engine::SceneObject* item = Engine::SceneObject::Instantiate(*kind, parent ? parent.Get() : &GetTransform());
    if (!item)
        return;
    const float x = Engine::GameRandom().Range(limitLeftX, limitRightX);
    item->GetTransform().SetPosition({x, GetTransform().Position().y, 0});
    item->GetTransform().SetLocalEulerAngles({0, 0, Engine::GameRandom().Range(0.f, 360.f)});
    // Switched on last, so an item copied from an inactive original appears with its place and
    // turn already set.
    item->SetActive(true);
}

void MWCBrisko1FruitGame::StartGame() {
    MWCBrisko1Game::StartGame();
    if (spawner)
        spawner->StartSpawnLoop();
}

void MWCBrisko1FruitGame::StopGame() {
    MWCBrisko1Game::StopGame();
    if (spawner)
        spawner->StopSpawnLoop();
}

void MWCBrisko1FruitGame::AddPoint(int value) {
    MWCBrisko1Game::AddPoint(value);
    PlayFruitSound();
}

void MWCBrisko1FruitGame::AddPoint(int value, Vec3 moveFrom) {
    MWCBrisko1Game::AddPoint(value, moveFrom);
    PlayFruitSound();
}

void MWCBrisko1FruitGame::AddTime(int value) {
    MWCBrisko1Game::AddTime(value);
    PlayTimeSound(value);
}

void MWCBrisko1FruitGame::AddTime(int value, Vec3 moveFrom) {
    MWCBrisko1Game::AddTime(value, moveFrom);
    PlayTimeSound(value);
}

void MWCBrisko1FruitGame::PlayTimeSound(int value) {
    // The sign alone decides: -5 seconds plays the bomb, 5 plays the clock.
    PlayOnce(*this, value < 0 ? bombSound : clockSound);
}

void MWCBrisko1FruitGame::PlayFruitSound() {
    ++streakCount;
    // Each catch starts the wait afresh, so the streak ends only once streakTime has passed
    // without another.
    if (Owner().ActiveInHierarchy())
        streak.Restart(this, EndStreak());
    // Past the top of the ladder the last sound repeats: with 4 sounds, a streakCount of 6 plays
    // index 3.
    if (!fruitSounds.empty())
        PlayOnce(*this, fruitSounds[std::min(streakCount, static_cast<int>(fruitSounds.size()) - 1)]);
}

Routine MWCBrisko1FruitGame::EndStreak() {
    co_await Seconds(streakTime);
    streakCount = 0;
}

void MWCBrisko1FruitGameBucket::WhenStarted() {
    float halfWidth = 0;
    if (Ref<Engine::SpriteRenderer> picture = GetInChildren<Engine::SpriteRenderer>())
        halfWidth = picture->WorldBounds().extents.x;
    // Half the picture's width is taken off both ends so that its edge, not its middle, stops at
    // the limit: limits of -3 and 3 with a half width of 0.5 give -2.5 and 2.5. A limit that is
    // not set counts as x 0.
    limitLeftX = (limitLeft ? limitLeft->Position().x : 0) + halfWidth;
    limitRightX = (limitRight ? limitRight->Position().x : 0) - halfWidth;
}

void MWCBrisko1FruitGameBucket::OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerHold(sender, position);
    SetPosition(position.x);
}

void MWCBrisko1FruitGameBucket::SetPosition(float x) {
    if (!moveTarget)
        return;
    // std::clamp needs its lower bound not to exceed the upper. If the bucket is wider than the
    // gap and the limits cross, as 1 and -1, the range shrinks to the left one and x is 1.
    const float clamped = std::clamp(x, limitLeftX, std::max(limitLeftX, limitRightX));
    moveTarget->SetPosition({clamped, moveTarget->Position().y, 0});
}

void MWCBrisko1FruitGameBucket::MoveBy(float x) {
    if (!moveTarget)
        return;
    const Vec3 at = moveTarget->Position();
    if (x > at.x)
        moveTarget->SetPosition({at.x + (x - at.x) / 2, at.y, at.z});
}

void MWCBrisko1FruitGameBucket::WhenCollisionEnter(const Engine::Collision2D& collision) {
    // Only items make a sound here; other things that touch the bucket stay silent.
    if (collision.collider && collision.collider->Owner().GetInChildren<MWCBrisko1FruitGameItem>(true))
        PlayOnce(*this, AnyOf(collisionSounds));
}

void MWCBrisko1FruitGameItem::WhenStarted() {
    body = GetInChildren<Engine::Rigidbody2D>(true);
}

void MWCBrisko1FruitGameItem::Unparent() {
    Core::MWUtilities::SetParent(*this, nullptr);
}

void MWCBrisko1FruitGameItem::WhenTriggerEnter(Engine::Collider2D& other) {
    // A caught item lives on for a while inside the bucket and may touch more triggers; it must
    // not pay twice or be cleared as a miss.
    if (isInBucket)
        return;
    if (other.Owner().Name() == "Disable") {
        // With its colliders off the item can no longer be caught, but it stays in view until it
        // is destroyed.
        for (Ref<Engine::Collider2D>& collider : Owner().GetAllInChildren<Engine::Collider2D>(true))
            collider->SetEnabled(false);
        if (Ref<Engine::SortingGroup> group = Get<Engine::SortingGroup>())
            group->SetSortingOrder(200);
        Engine::Destroy(Owner(), 1);
        return;
    }
    if (!other.GetInParent<MWCBrisko1FruitGameBucket>(true)) {
        Engine::CancelInvoke(*this);
        Engine::Destroy(Owner());
        return;
    }
    // Only a catch from above counts: with the touched collider at y -2, an item at -1.5 is
    // caught, while one at -2.5 is left as it is and can still meet another trigger.
    if (other.GetTransform().Position().y >= GetTransform().Position().y)
        return;
    isInBucket = true;
    // Award looks for the game among the item's parents, so it has to run before the item is moved
    // under the bucket.
    Award();
    Core::MWUtilities::SetParent(*this, &other.GetTransform());
    if (body)
        body->AddForce({0, -1}, Engine::ForceMode2D::Impulse);
    Engine::Destroy(Owner(), 1);
}

void MWCBrisko1FruitGameItem::Award() {
    Ref<MWCBrisko1FruitGame> game = GetInParent<MWCBrisko1FruitGame>(true);
    if (!game)
        return;
    const Vec3 at = GetTransform().Position();
    // A prize of 0 is skipped altogether, because even an empty AddPoint or AddTime would play its
    // sound.
    if (pointPrize != 0)
        game->AddPoint(pointPrize, at);
    if (timePrize != 0)
        game->AddTime(timePrize, at);
}

MW_COMPONENT(MWCBrisko1FruitGameSpawner, Engine::Behaviour, limitLeft, limitRight, spawnIntervall, parent, items);
MW_COMPONENT(MWCBrisko1FruitGame, MWCBrisko1Game, spawner, bombSound, clockSound, fruitSounds, streakTime);
MW_COMPONENT(MWCBrisko1FruitGameBucket, MWInteractive, moveTarget, limitLeft, limitRight, collisionSounds);
MW_COMPONENT(MWCBrisko1FruitGameItem, Engine::Behaviour, pointPrize, timePrize);
MW_COMPONENT(MWCBrisko1FruitGameFruit, MWBehaviour);

} // namespace Mirrowen::Locations
