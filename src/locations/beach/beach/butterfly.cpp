/*
 * Keeps a butterfly hopping between resting points by a loop of callbacks: FlyTo waits and starts
 * a tween, the tween's ends call EnableCollider, and its landing half picks the next point and
 * restarts FlyTo. The children of pathContainer are read once at the start, so points added later
 * are not visited. GetRandomPosition stores the drawing order of its pick in so, which the landing
 * applies. The flying flag keeps a tap from starting a second flight during one.
 */
#include "locations/beach/beach/butterfly.hpp"

#include "engine/math/random.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

namespace {
// Looks in the same places as SetOrder, the sorting group before the first sprite, inactive
// children included; an object with neither counts as order 0.
int OrderOf(const Engine::SceneObject& o) {
    if (Ref<Engine::SortingGroup> group = o.Get<Engine::SortingGroup>())
        return group->SortingOrder();
    if (Ref<Engine::SpriteRenderer> sprite = o.GetInChildren<Engine::SpriteRenderer>(true))
        return sprite->SortingOrder();
    return 0;
}
} // namespace

void MWCBeachButterfly::WhenStarted() {
    anim = GetInChildren<Extensions::MWEObjectAnimation>(true);
    clickable = GetInChildren<MWClickableObject>(true);
    if (clickable)
        clickable->OnPointerUp.Add<&MWCBeachButterfly::HandleOnPointerUp>(this);
    GetTargetPositions();
    if (Ref<Engine::Transform> point = GetRandomPosition())
        flight.Restart(this, FlyTo(point, static_cast<float>(RandomRest())));
}

void MWCBeachButterfly::GetTargetPositions() {
    targets.clear();
    if (!pathContainer)
        return;
    for (Engine::Transform* child : pathContainer->Children())
        targets.emplace_back(child);
}

Ref<Engine::Transform> MWCBeachButterfly::GetRandomPosition() {
    if (targets.empty())
        return {};
    // The upper bound is exclusive: with 4 points the index runs from 0 to 3.
    Ref<Engine::Transform> point = targets[Engine::GameRandom().Range(0, static_cast<int>(targets.size()))];
    so = point ? OrderOf(point->Owner()) : 0;
    return point;
}

int MWCBeachButterfly::RandomRest() {
    // The added 1 brings the end into the exclusive range: 3 and 6 give Range(3, 7), a rest of 3,
    // 4, 5 or 6 seconds.
    return Engine::GameRandom().Range(timeBetweenFlightsStart, timeBetweenFlightsEnd + 1);
}

Routine MWCBeachButterfly::FlyTo(Ref<Engine::Transform> point, float delay) {
    if (delay > 0)
        co_await Seconds(delay);
    if (!point || !clickable)
        co_return;
    Engine::Transform& body = clickable->Owner().GetTransform();
    const Vec3 to = point->Position();
    // Mirrored when the goal lies to the right; an equal x keeps the plain scale.
    body.SetLocalScale(to.x > body.Position().x ? Vec3{-1, 1, 1} : Vec3{1, 1, 1});
    Tween::Move(body.Owner(), {to.x, to.y, body.Position().z})
        .Speed(FLIGHT_SPEED)
        .Ease(Engine::Ease::InOutQuad)
        .OnStart([this] { EnableCollider(false); })
        .OnComplete([this] { EnableCollider(true); });
}

void MWCBeachButterfly::SetOrder(int order) {
    if (!clickable)
        return;
    if (Ref<Engine::SortingGroup> group = clickable->Get<Engine::SortingGroup>())
        group->SetSortingOrder(order);
    else if (Ref<Engine::SpriteRenderer> sprite = clickable->GetInChildren<Engine::SpriteRenderer>(true))
        sprite->SetSortingOrder(order);
}

void MWCBeachButterfly::EnableCollider(bool state) {
    flying = !state;
    if (clickable)
        if (Ref<Engine::Collider2D> collider = clickable->Get<Engine::Collider2D>())
            collider->SetEnabled(state);
    if (!state) {
        SetOrder(FLYING_ORDER);
        PlayOnce(*this, butterflySound, {.volume = 0.5f, .delay = 0.5f, .at = this});
        if (anim)
            anim->PlayTheAnimation();
        return;
    }
    // Must come before the next pick, as GetRandomPosition overwrites so with the order of the
    // point after this one.
    SetOrder(so);
    if (anim)
        anim->StopAnimation(true);
    if (Ref<Engine::Transform> point = GetRandomPosition())
        flight.Restart(this, FlyTo(point, static_cast<float>(RandomRest())));
}

void MWCBeachButterfly::HandleOnPointerUp() {
    if (flying)
        return;
    // Restarting replaces the rest still being waited out, so one flight follows the tap, not two.
    if (Ref<Engine::Transform> point = GetRandomPosition())
        flight.Restart(this, FlyTo(point, 0));
}

MW_REGISTER(MWCBeachButterfly, Engine::Behaviour) {
    MW_FIELDS(MWCBeachButterfly, pathContainer, timeBetweenFlightsStart, timeBetweenFlightsEnd, butterflySound)
    type.Operation<&MWCBeachButterfly::EnableCollider>("EnableCollider");
}

} // namespace Mirrowen::Locations
