/*
 * Runs an entity's life from its first puff to its removal. A tap goes to Click_OnPointerUp, which
 * asks the counter through IsWanted and, on a yes, starts DestroyObjectBugs; that takes the entity
 * off the manager's list, hides it behind the cloud and destroys it. Bugs add a wandering routine,
 * which moves childGO about while the object itself stays put, and which is stopped before the bug
 * goes.
 */
#include "features/minigames/bug_finder/meadow_entity.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "features/minigames/bug_finder/bug_counter.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(BugsFinderObjectBehaviours, MWBehaviour, clickableObject, bugGO, cloud, bugsCounter, manager, childGO);
MW_COMPONENT(BugsBehaviour, BugsFinderObjectBehaviours, bugType, pathSize, movementAnim, legs);
MW_COMPONENT(RocksAndFlowerBehaviour, BugsFinderObjectBehaviours, environmentType);

// --- Any entity

Vec3 BugsFinderObjectBehaviours::Place() const {
    // Walks move childGO and not the object itself, so the object's own position would be wrong
    // for a wandering bug.
    return childGO ? childGO->Position() : GetTransform().Position();
}

void BugsFinderObjectBehaviours::WhenStarted() {
    Puff();
    if (clickableObject)
        clickableObject->OnPointerUp.Add<&BugsFinderObjectBehaviours::Click_OnPointerUp>(this);
}

void BugsFinderObjectBehaviours::Puff() {
    if (!cloud)
        return;
    cloud->SetActive(true);
    // The same cloud serves for coming and going, and the first fade leaves it transparent, so
    // size and alpha are reset each time. InQuad keeps it dense at first: halfway, at 0.25
    // seconds, alpha is still 0.75.
    cloud->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    if (Ref<Engine::SpriteRenderer> picture = cloud->Get<Engine::SpriteRenderer>())
        picture->SetColor(picture->GetColor().WithAlpha(1));
    Engine::Tween::Scale(*cloud, {1.4f, 1.4f, 1}, 0.5f).Local();
    Engine::Tween::Fade(*cloud, 0, 0.5f).Ease(Engine::Ease::InQuad);
}

void BugsFinderObjectBehaviours::Click_OnPointerUp() {
    // going_ is tested first, so an entity already on its way out is not put to the counter again.
    if (going_ || !IsWanted())
        return;
    going_ = true;
    if (clickableObject)
        clickableObject->SetEnabled(false);
    StartRoutine(*this, DestroyObjectBugs());
}

Routine BugsFinderObjectBehaviours::DestroyObjectBugs() {
    LeaveList();
    Puff();
    const Vec3 at = GetTransform().Position();
    // The cloud gets a moment to grow over the picture before that vanishes. Its fade ends 0.4
    // seconds later, well within the two seconds before the object is destroyed.
    co_await Seconds(0.1f);
    if (bugGO)
        bugGO->SetActive(false);
    GetTransform().SetPosition(at);
    co_await Seconds(2);
    Engine::Destroy(Owner());
}

// --- A bug

void BugsBehaviour::WhenStarted() {
    BugsFinderObjectBehaviours::WhenStarted();
    wandering.Restart(this, Wander());
}

bool BugsBehaviour::IsWanted() {
    return bugsCounter && bugsCounter->CheckBug(bugType);
}

void BugsBehaviour::LeaveList() {
    if (manager)
        std::erase_if(manager->bugsBehaviourList,
                      [this](const Ref<BugsBehaviour>& b) { return !b || b.Get() == this; });
}

Routine BugsBehaviour::DestroyObjectBugs() {
    // Otherwise the walk would go on moving childGO under the puff.
    wandering.Stop();
    co_await BugsFinderObjectBehaviours::DestroyObjectBugs();
}

// Walks from where its inner part stands through the corners and back, turned the way it goes.
Routine BugsBehaviour::Walk(std::vector<Vec3> corners, float seconds) {
    if (!childGO || corners.empty())
        co_return;
    const Vec3 home = childGO->LocalPosition();
    // Corners are offsets from home, so this last one brings the bug back and repeated walks don't
    // drift. The time is shared equally among the legs, whatever their length: a triangle has 3
    // legs of 4 / 3 seconds each.
    corners.push_back({0, 0, 0});
    const float leg = seconds / static_cast<float>(corners.size());
    Vec3 from = home;
    for (const Vec3& corner : corners) {
        const Vec3 to = home + corner;
        const Vec3 way = to - from;
        // A leg without movement has no direction and keeps the old angle. The 90 is taken off
        // because the picture faces up at angle zero: walking right gives 0 - 90 = -90.
        if (std::abs(way.x) + std::abs(way.y) > 1e-4f)
            childGO->SetLocalEulerAngles({0, 0, std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float> - 90});
        co_await Over(leg, [this, from, to](float t) { childGO->SetLocalPosition(from + (to - from) * t); });
        from = to;
    }
}

// Before each walk it stands on its first leg picture; it steps while it walks, and after standing a while.
Routine BugsBehaviour::Wander() {
    co_await Seconds(0.3f);
    const float r = pathSize;
    while (true) {
        const int pattern = Engine::GameRandom().Range(0, 4);
        StandStill();
        // This wait also keeps the loop from spinning when Walk returns at once for want of a
        // childGO.
        co_await Seconds(0.2f);
        switch (pattern) {
        case 0:
            co_await Seconds(2);
            StartLegs();
            break;
        case 1: {
            StartLegs();
            std::vector<Vec3> triangle{Vec3{r, 0, 0}, Vec3{r * 0.5f, r, 0}};
            co_await Walk(std::move(triangle), 4);
            break;
        }
        case 2: {
            StartLegs();
            std::vector<Vec3> round;
            // Twelfths of a circle that starts at home; step 0 is left out because it is home
            // itself, and Walk adds the closing leg. With r = 0.7 the radius is 0.42, and step 6
            // lies farthest off, at (0.84, 0).
            for (int i = 1; i < 12; ++i) {
                const float a = static_cast<float>(i) / 12 * 2 * std::numbers::pi_v<float>;
                round.push_back({r * 0.6f * (1 - std::cos(a)), r * 0.6f * std::sin(a), 0});
            }
            co_await Walk(std::move(round), 4);
            break;
        }
        default: {
            StartLegs();
            std::vector<Vec3> square{Vec3{r, 0, 0}, Vec3{r, r, 0}, Vec3{0, r, 0}};
            co_await Walk(std::move(square), 10);
            break;
        }
        }
    }
}

void BugsBehaviour::StandStill() {
    if (movementAnim)
        movementAnim->StopAnimation(true);
    for (const Ref<Engine::SceneObject>& leg : legs)
        if (leg)
            leg->SetActive(false);
    if (!legs.empty() && legs.front())
        legs.front()->SetActive(true);
}

void BugsBehaviour::StartLegs() {
    // Starting only when stopped keeps a running animation from being started over.
    if (movementAnim && !movementAnim->isPlaying)
        movementAnim->PlayTheAnimation();
}

// --- A rock or a flower

bool RocksAndFlowerBehaviour::IsWanted() {
    return bugsCounter && bugsCounter->CheckEnvironment(environmentType);
}

void RocksAndFlowerBehaviour::LeaveList() {
    if (manager)
        std::erase_if(manager->rocksAndFlowerBehavioursList,
                      [this](const Ref<RocksAndFlowerBehaviour>& b) { return !b || b.Get() == this; });
}

} // namespace Mirrowen::Features
