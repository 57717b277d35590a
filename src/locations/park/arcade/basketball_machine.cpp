/*
 * Adds moving nets, a clock target and basket streaks to the common round. StartGame and StopGame
 * wrap the base class and set the nets and the clock going or halt them, while AddPoint lets the
 * base score and then counts the streak. The zones work apart from the round: they change which
 * net colliders a passing ball meets and how it is drawn.
 */
#include "locations/park/arcade/basketball_machine.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "locations/park/arcade/basketball.hpp"
#include "locations/park/arcade/basketball_clock.hpp"
#include "locations/park/arcade/basketball_net.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1BasketballGame::WhenStarted() {
    MWCBrisko1Game::WhenStarted();
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCBrisko1BasketballGame::StopOnRoomChange>(this);
}

void MWCBrisko1BasketballGame::StopOnRoomChange() {
    if (isPlaying)
        StopGame();
}

void MWCBrisko1BasketballGame::StartGame() {
    // In a running round the call goes to the base alone, so the nets' patrol and the clock's wait
    // are not begun afresh.
    if (isPlaying) {
        MWCBrisko1Game::StartGame();
        return;
    }
    for (Ref<MWCBrisko1BasketballNet>& net : nets)
        if (net)
            net->MoveRight();
    MWCBrisko1Game::StartGame();
    if (clock)
        clock->ShowInvoke();
}

void MWCBrisko1BasketballGame::StopGame() {
    MWCBrisko1Game::StopGame();
    for (Ref<MWCBrisko1BasketballNet>& net : nets)
        if (net)
            net->StopMove();
    if (clock)
        clock->Reset();
}

void MWCBrisko1BasketballGame::AddPoint(int value, Vec3 moveFrom) {
    MWCBrisko1Game::AddPoint(value, moveFrom);
    // Each basket restarts the wait, so the gap between baskets matters, not the whole length.
    // With streakTime 1, baskets at 0, 0.8 and 1.6 seconds count 1, 2 and 3: no extra sound,
    // scoreMoreSound, scoreTwoSound. The count clears at 2.6.
    ++scoreStreak;
    if (Owner().ActiveInHierarchy())
        streak.Restart(this, EndStreak());
    if (scoreStreak == 2)
        PlayOnce(*this, scoreMoreSound);
    else if (scoreStreak >= 3)
        PlayOnce(*this, scoreTwoSound);
}

Routine MWCBrisko1BasketballGame::EndStreak() {
    co_await Seconds(streakTime);
    scoreStreak = 0;
}

void MWCBrisko1BasketballLevel::WhenTriggerEnter(Engine::Collider2D& other) {
    Ref<MWCBrisko1BasketballTrigger> ball = other.Get<MWCBrisko1BasketballTrigger>();
    if (!ball)
        return;
    if (Ref<Engine::Collider2D> solid = ball->CollisionCollider())
        if (Ref<Engine::SortingGroup> group = solid->Owner().Get<Engine::SortingGroup>())
            group->SetSortingOrder(sortingOrder);
    // The layer belongs to the net and so changes for every ball, unlike the collider pairs below,
    // which are set for this ball alone.
    if (addNet)
        addNet->SetLayer(Engine::NameToLayer(collisionLayerMask));
    if (ignoreNet)
        ignoreNet->SetLayer(Engine::NameToLayer(ignoreLayerMask));
    // Both colliders of the ball are switched, as the trigger does the scoring and the solid one
    // the bouncing. Ignoring comes last, so a collider in both lists ends up ignored. The pairs
    // stay so after the ball leaves the zone.
    for (Ref<Engine::Collider2D> own : {ball->TriggerCollider(), ball->CollisionCollider()}) {
        if (!own)
            continue;
        for (const Ref<Engine::Collider2D>& c : addColliders)
            if (c)
                Engine::Physics2D::IgnoreCollision(*own, *c, false);
        for (const Ref<Engine::Collider2D>& c : ignoreColliders)
            if (c)
                Engine::Physics2D::IgnoreCollision(*own, *c, true);
    }
}

MW_COMPONENT(MWCBrisko1BasketballGame, MWCBrisko1Game, nets, clock, scoreTwoSound, scoreMoreSound, streakTime);
MW_COMPONENT(MWCBrisko1BasketballLevel, MWBehaviour, addColliders, ignoreColliders, addNet, ignoreNet,
             collisionLayerMask, ignoreLayerMask, sortingOrder);

} // namespace Mirrowen::Locations
