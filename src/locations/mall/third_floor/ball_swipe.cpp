/*
 * Turns a press and a release on a ball into a tween, and the end of the tween into a hand-over to
 * the hoop. Press points are kept per object id, so several balls can be held at once, and each
 * release uses up its own point.
 */
#include "locations/mall/third_floor/ball_swipe.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "locations/mall/third_floor/basketball_machine.hpp"

namespace Mirrowen::Locations {

namespace {

// Takes limit as (min, max) and extent as half the ball's size: with limits 0 and 10 and extent 1,
// 12 becomes 9. The low side is tested first and wins if the ball fits neither way.
float Inside(float value, float extent, Vec2 limit) {
    if (value - extent < limit.x)
        return limit.x + extent;
    if (value + extent > limit.y)
        return limit.y - extent;
    return value;
}

} // namespace

void MWCMallBallThrow::WhenStarted() {
    Bind();
}

// A load brings the balls back: they are heard afresh, and a throw the pause held goes on.
void MWCMallBallThrow::WhenLoaded() {
    Bind();
    OnAfterLoad();
}

void MWCMallBallThrow::Bind() {
    for (const Core::RComponent& item : items) {
        Ref<MWClickableObject> ball = item.GetTarget<MWClickableObject>();
        if (!ball)
            continue;
        // Bind runs at the start and after each load; removing first keeps a ball from being
        // subscribed twice.
        ball->OnPointerDown.Remove<&MWCMallBallThrow::Clickable_OnPointerDown>(this);
        ball->OnPointerUp.Remove<&MWCMallBallThrow::Clickable_OnPointerUp>(this);
        ball->OnPointerDown.Add<&MWCMallBallThrow::Clickable_OnPointerDown>(this);
        ball->OnPointerUp.Add<&MWCMallBallThrow::Clickable_OnPointerUp>(this);
    }
}

void MWCMallBallThrow::Clickable_OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    // A repeated press without a release keeps the first point.
    startPoints.try_emplace(sender->Owner().Id(), position);
}

void MWCMallBallThrow::Clickable_OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) {
    const auto it = startPoints.find(sender->Owner().Id());
    if (it == startPoints.end())
        return;
    const Vec2 s = it->second;
    startPoints.erase(it);
    Engine::Transform& ball = sender->Owner().GetTransform();
    const Vec3 at = ball.Position();
    // The length of the whole swipe counts, whatever its direction: (3, -4) with both forces 1
    // gives 5 up and 3 sideways.
    const float strength = (position - s).Magnitude() * forceY;
    float x = at.x + (position.x - s.x) * forceX;
    float y = at.y + strength;
    Vec3 extents{};
    if (Ref<Engine::Collider2D> collider = sender->Owner().Get<Engine::Collider2D>())
        extents = collider->GetBounds().extents;
    x = Inside(x, extents.x, limitX);
    y = Inside(y, extents.y, limitY);
    // The time follows the strength before the limits are applied, so a ball stopped by limitY
    // still takes the full time of its throw.
    Engine::Tween::Move(ball, {x, y, 0}, strength * throwDuration)
        .Ease(throwType)
        .Name(MoveTween)
        .OnComplete([self = Ref<MWCMallBallThrow>(this), target = Ref<Engine::Transform>(&ball)] {
            if (self)
                self->OnMoveToComplete(target);
        });
}

void MWCMallBallThrow::OnMoveToComplete(Ref<Engine::Transform> ball) {
    if (!ball)
        return;
    if (Ref<MWCMallBasketHoop> hoop = basketHoop.GetTarget<MWCMallBasketHoop>())
        hoop->ReceiveBall(ball);
}

void MWCMallBallThrow::OnAfterLoad() {
    Engine::Tween::Resume(Owner());
}

MW_REGISTER(MWCMallBallThrow, MWBehaviour) {
    MW_FIELDS(MWCMallBallThrow, throwDuration, throwType, forceX, forceY, limitX, limitY, basketHoop, items);
}

} // namespace Mirrowen::Locations
