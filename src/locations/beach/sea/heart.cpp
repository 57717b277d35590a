/*
 * Runs the heart from its creation to its end as a chain of coroutines. It is created with its
 * collider off and cannot be tapped until EnableMe is called; the first tap shuts the collider
 * again and starts YGoToMenu, which pops the heart, makes the burst and flies to the bar. Only the
 * end of that flight reaches Count, which adds to the currencies, saves and destroys the object.
 * Routines drive both scale and position, so earlier ones are stopped before a new one starts.
 */
#include "locations/beach/sea/heart.hpp"

#include <algorithm>
#include <cmath>

#include "core/sound/sounds.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "features/rewards/hearts_bar.hpp"
#include "saving/settings/mw_save_manager.hpp"

namespace Mirrowen::Locations {

namespace {

float PlanarDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.f, 1.f);
}

} // namespace

void MWCHeart::WhenCreated() {
    collider2D = Get<Engine::Collider2D>();
    renderers = Owner().GetAll<Engine::SpriteRenderer>();
    if (!renderers.empty())
        order = renderers.front()->SortingOrder();
    if (collider2D)
        collider2D->SetEnabled(false);
}

bool MWCHeart::Tappable() const {
    return collider2D && collider2D->Enabled();
}

void MWCHeart::SetScale(float s) {
    GetTransform().SetLocalScale({s, s, s});
}

void MWCHeart::EnableMe() {
    Owner().SetHideFlags(Owner().HideFlags() | Engine::HideFlags::DontSave);
    StopAllRoutines();
    SetScale(1);
    if (Owner().ActiveInHierarchy())
        routine.Restart(this, YSetScale(1));
    for (const Ref<Engine::SpriteRenderer>& r : renderers)
        if (r)
            r->SetSortingOrder(order);
    if (collider2D)
        collider2D->SetEnabled(true);
}

Routine MWCHeart::YSetScale(float targetScale) {
    co_await ScaleTo(targetScale, animationSpeed);
}

Routine MWCHeart::ScaleTo(float target, float speed) {
    const float start = GetTransform().LocalScale().x;
    float progress = 0;
    // The progress may pass 1 on the last step, but Lerp clamps it, so the scale ends on the
    // target. From 1 to 1.5 at speed 6 with frames of 0.1 s, the progress goes 0.6, 1.2 and the
    // scale 1.3, 1.5.
    while (progress <= 1) {
        progress += speed * Engine::DeltaTime();
        SetScale(Lerp(start, target, progress));
        co_await NextFrame();
    }
}

void MWCHeart::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // Taken once: the collider goes off with the first press.
    if (!Tappable())
        return;
    StopAllRoutines();
    collider2D->SetEnabled(false);
    Core::PlayGiftSound("PickHeart");
    routine.Restart(this, YGoToMenu());
}

Routine MWCHeart::YGoToMenu() {
    Features::MWHeartsUI* bar = Features::MWHeartsUI::Instance.Get();
    if (bar)
        bar->ShowHeartBar();
    const Vec3 firstTarget = bar ? bar->GetNextPosition() : GetTransform().Position();
    const float initial = PlanarDistance(GetTransform().Position(), firstTarget);

    co_await ScaleTo(1.5f, PopSpeed);
    // The burst: a copy that grows and fades around the heart.
    if (Engine::SceneObject* burst = Engine::SceneObject::Instantiate(Owner(), GetTransform().Parent())) {
        burst->SetHideFlags(burst->HideFlags() | Engine::HideFlags::DontSave);
        if (const Ref<MWCHeart> copy = burst->Get<MWCHeart>()) {
            copy->StopAllRoutines();
            copy->routine.Restart(copy.Get(), copy->Fade(PopSpeed));
        }
    }
    co_await ScaleTo(1, PopSpeed);
    // Asked after the pop, so the answer is the bar's state once ShowHeartBar has had that time to
    // act.
    if (!bar || !bar->HeartBarState()) {
        // No bar to fly to: it shrinks away where it is, uncounted.
        co_await ScaleTo(0, PopSpeed);
        Engine::Destroy(Owner());
        co_return;
    }
    for (const Ref<Engine::SpriteRenderer>& r : renderers)
        if (r)
            r->SetSortingOrder(TopOrder);
    for (;;) {
        const Vec3 at = GetTransform().Position();
        const Vec3 to = bar->GetNextPosition();
        const float left = PlanarDistance(at, to);
        // The flight ends within 0.05 of the slot, or when the slot has moved so far off that the
        // way left exceeds the first distance by 1 or more; both count the heart.
        if (left <= 0.05f || left >= initial + 1)
            break;
        const float step = std::min(left, animationSpeed * Engine::DeltaTime());
        GetTransform().SetPosition({at.x + (to.x - at.x) / left * step, at.y + (to.y - at.y) / left * step, at.z});
        // The scale is the share of the way left: 2 units left of 8 give 0.25. A start on the slot
        // itself would divide by zero, hence the 0.
        SetScale(initial > 0 ? PlanarDistance(GetTransform().Position(), to) / initial : 0);
        co_await NextFrame();
    }
    Count();
}

void MWCHeart::Count() {
    for (const Ref<Features::CurrencyType>& currency : {heartOrlan, heartShared})
        if (currency) {
            // Raised before the amount changes, so a listener that reads Amount() here still finds
            // the old number.
            CurrencyChanged.Raise(currency, 1);
            currency->SetAmount(currency->Amount() + 1);
        }
    if (Core::MWSaveManager::Instance)
        Core::MWSaveManager::Instance->Save();
    Engine::Destroy(Owner());
}

Routine MWCHeart::Fade(float speed) {
    float progress = 0;
    for (;;) {
        progress += speed * Engine::DeltaTime();
        // Begins at 1.5, the size the heart has popped to when the copy is made, so the burst
        // grows on without a jump.
        SetScale(Lerp(1.5f, 3, progress));
        for (const Ref<Engine::SpriteRenderer>& r : renderers)
            if (r) {
                r->SetEnabled(true);
                r->SetAlpha(1 - progress);
            }
        if (progress > 1)
            break;
        co_await NextFrame();
    }
    co_await NextFrame();
    Engine::Destroy(Owner());
}

MW_COMPONENT(MWCHeart, MWInteractive, animationSpeed, heartShared, heartOrlan);

} // namespace Mirrowen::Locations
