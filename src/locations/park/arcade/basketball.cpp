/*
 * Moves the balls round a loop of throwing spot, air and rack. A flick pushes the ball's body and
 * raises onThrow; the rack hears it and serves its next ball to the spot, and a ball that rolls
 * into the rack becomes its child and is held there. canThrow and the frozen position change
 * together: a held ball can be thrown, a released one is on its way. The event, the ball list and
 * the machine are static, so the balls share them.
 */
#include "locations/park/arcade/basketball.hpp"

#include <algorithm>

#include "core/utilities/mw_utilities.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "locations/park/arcade/basketball_machine.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1Basketball::WhenCreated() {
    body = Get<Engine::Rigidbody2D>();
    if (!body)
        body = Ref<Engine::Rigidbody2D>(&Owner().Add<Engine::Rigidbody2D>());
    // Balls meet each other as real balls do.
    std::erase_if(basketballs, [](const Ref<MWCBrisko1Basketball>& b) { return !b; });
    basketballs.push_back(Ref<MWCBrisko1Basketball>(this));
}

void MWCBrisko1Basketball::WhenStarted() {
    // The reference is static: the first ball to start finds the machine and later ones reuse it.
    if (!basketballGame)
        basketballGame = GetInParent<MWCBrisko1BasketballGame>(true);
}

void MWCBrisko1Basketball::SetCanThrow(bool value) {
    canThrow = value;
    if (!body)
        return;
    // Just the position bits are switched, so a rotation lock on the body survives. Holding also
    // clears the speed, or the ball would still carry it when next released.
    const std::uint8_t frozen = Engine::RigidbodyConstraints2D::FreezePosition;
    body->SetConstraints(value ? (body->Constraints() | frozen) : (body->Constraints() & ~frozen));
    if (value)
        body->SetVelocity({0, 0});
}

void MWCBrisko1Basketball::ResetPosition() {
    SetWorldPosition(defaultPosition);
    SetCanThrow(true);
}

void MWCBrisko1Basketball::ResetPosition(Vec3 moveFrom, float time) {
    // Released for the ride, so a flick on the way is ignored; the end of the tween holds the ball
    // at the spot. The ball may be gone by then, hence the test of self.
    SetCanThrow(false);
    GetTransform().SetPosition(moveFrom);
    Ref<MWCBrisko1Basketball> self(this);
    Engine::Tween::Move(*this, {defaultPosition.x, defaultPosition.y, 0}, time)
        .Name("ResetPosition")
        .OnComplete([self] {
            if (self)
                self->SetCanThrow(true);
        });
}

void MWCBrisko1Basketball::StartGame() {
    if (basketballGame)
        basketballGame->StartGame();
}

Vec3 MWCBrisko1Basketball::Viewport(Vec2 world) {
    Ref<Engine::Camera> camera = Engine::Camera::Main();
    return camera ? camera->WorldToViewportPoint({world.x, world.y, 0}) : Vec3{world.x, world.y, 0};
}

void MWCBrisko1Basketball::OnPointerDown(Ref<MWBehaviour>, Vec2 position) {
    downPosition = Viewport(position);
}

void MWCBrisko1Basketball::OnPointerUp(Ref<MWBehaviour>, Vec2 position) {
    if (!canThrow || !basketballGame || !basketballGame->IsPlaying())
        return;
    // Release comes before the push, because a frozen position would not yield to it. The distance
    // flicked counts, not its speed: from (0.5, 0.2) to (0.6, 0.7) with a multiplier of 10 the
    // impulse is (1, 5).
    SetCanThrow(false);
    const Vec3 up = Viewport(position);
    if (body)
        body->AddForce({forceMultiplier * (up.x - downPosition.x), forceMultiplier * (up.y - downPosition.y)},
                       Engine::ForceMode2D::Impulse);
    PlayOnce(*this, throwSound);
    onThrow.Raise(Ref<MWBehaviour>(this));
}

void MWCBrisko1BasketballTrigger::WhenCreated() {
    triggerCollider = Get<Engine::Collider2D>();
    if (Engine::Transform* parent = GetTransform().Parent())
        collisionCollider = parent->Owner().Get<Engine::Collider2D>();
    if (collisionCollider && triggerCollider)
        Engine::Physics2D::IgnoreCollision(*collisionCollider, *triggerCollider);
}

void MWCBrisko1BasketballStack::WhenStarted() {
    MWCBrisko1Basketball::onThrow.Add<&MWCBrisko1BasketballStack::HandleThrow>(this);
}

void MWCBrisko1BasketballStack::HandleThrow() {
    Ref<MWCBrisko1Basketball> next = GetInChildren<MWCBrisko1Basketball>(true);
    // With two balls in the rack, two throws serve one each; a third finds none and sets waiting,
    // and the next ball to arrive skips the rack.
    if (!next) {
        // Nothing in the rack: the next ball that rolls in goes to the spot.
        waiting = true;
        return;
    }
    Serve(*next);
}

void MWCBrisko1BasketballStack::Serve(MWCBrisko1Basketball& ball) {
    if (useMoveAnimation)
        ball.ResetPosition(moveBallFrom, ballMoveTime);
    else
        ball.ResetPosition();
    // The ball leaves the rack's children here, otherwise the next throw could find the same one
    // again.
    Core::MWUtilities::SetParent(ball, basketballResetParent ? basketballResetParent.Get() : nullptr);
}

void MWCBrisko1BasketballStack::WhenTriggerEnter(Engine::Collider2D& other) {
    // The ball itself, not its touch area, so that it is held where it lies in the rack.
    if (other.IsTrigger())
        return;
    Ref<MWCBrisko1Basketball> ball = other.Get<MWCBrisko1Basketball>();
    if (!ball || ball->GetTransform().Parent() == &GetTransform())
        return;
    if (waiting) {
        waiting = false;
        Serve(*ball);
        return;
    }
    Core::MWUtilities::SetParent(*ball, this);
    ball->SetCanThrow(true);
}

MW_COMPONENT(MWCBrisko1Basketball, MWInteractive, forceMultiplier, defaultPosition, throwSound);
MW_COMPONENT(MWCBrisko1BasketballTrigger, MWBehaviour);
MW_COMPONENT(MWCBrisko1BasketballStack, MWBehaviour, useMoveAnimation, moveBallFrom, ballMoveTime,
             basketballResetParent);

} // namespace Mirrowen::Locations
