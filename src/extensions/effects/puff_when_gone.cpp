/*
 * Leaves a short-lived copy of effectGO behind when the object is deactivated or destroyed.
 * WhenDisabled and WhenDestroyed both lead to Spawn, and the spawned flag, cleared on enabling,
 * keeps this to one puff for each time in play. Separately, EachFrame measures the countdown from
 * the last release and calls Destroy when it runs out.
 */
#include "extensions/effects/puff_when_gone.hpp"
#include "engine/render/renderer.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/math/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Extensions {

namespace {
// The limit applies to the squared distance, so only differences of the size of rounding count as
// equal.
bool SameEffectColour(Engine::Color a, Engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
} // namespace

void MWEDestroyEffect::WhenStarted() {
    if (effectGO)
        effectGO->SetActive(false);
    foodItem = Get<MWEFoodItem>();
}

void MWEDestroyEffect::WhenDisabled() {
    // Only the object going away counts, not the component being switched off.
    if (Enabled() && !Owner().ActiveInHierarchy())
        Spawn();
}

// Destruction can follow a deactivation that has already made the puff; spawned stops a second
// one.
void MWEDestroyEffect::WhenDestroyed() {
    if (Enabled())
        Spawn();
}

void MWEDestroyEffect::Spawn() {
    if (spawned || dontTrigger || !effectGO)
        return;
    spawned = true;
    // The copy gets no parent, so it does not go away with this object; only the position is taken
    // over.
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*effectGO);
    copy->SetHideFlags(Engine::HideFlags::DontSave);
    copy->GetTransform().SetPosition(GetTransform().Position());
    // White means no tint, and the template keeps its own colours.
    if (foodItem && !SameEffectColour(foodItem->eatParticleColor, Engine::Color::White()))
        for (const Ref<Engine::ParticleSystem>& ps : copy->GetAllInChildren<Engine::ParticleSystem>(true))
            ps->startColor = foodItem->eatParticleColor;
    if (Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>()) {
        const int order = d->SortingOrder();
        for (const Ref<Engine::Renderer>& r : copy->GetAllInChildren<Engine::Renderer>(true))
            r->SetSortingOrder(order);
    }
    // Timed removal is arranged here because this object may be gone by then and cannot clean up.
    Engine::Destroy(*copy, effectDuration);
    copy->SetActive(true);
}

void MWEDestroyEffect::OnPointerDown(Ref<Core::MWBehaviour>, Vec2) {
    inHand = true;
}

void MWEDestroyEffect::OnPointerUp(Ref<Core::MWBehaviour>, Vec2) {
    inHand = false;
    timer = Engine::Time();
}

void MWEDestroyEffect::EachFrame() {
    if (countdown <= 0 || inHand || Engine::Time() <= timer + countdown)
        return;
    // Destroy may refuse because of a socket, so the timer is moved ahead first to avoid asking
    // every frame. With countdown 5 and a release at 10 the first try comes after 15; if the draw
    // is 40, timer becomes about 55 and the next try comes after 60.
    timer = Engine::Time() + static_cast<float>(Engine::GameRandom().Range(30, 60));
    Destroy();
}

// The search goes upward from the parent, so a socket on this object itself does not count.
bool MWEDestroyEffect::Valid() const {
    Engine::Transform* parent = GetTransform().Parent();
    Ref<Core::MWSocket> socket = parent ? parent->Owner().GetInParent<Core::MWSocket>(true) : nullptr;
    return !socket || std::find(ignoredSocketTags.begin(), ignoredSocketTags.end(), socket->socketTag.name) ==
                          ignoredSocketTags.end();
}

void MWEDestroyEffect::Destroy() {
    Engine::Transform* parent = GetTransform().Parent();
    const bool inSocket = parent && parent->Owner().GetInParent<Core::MWSocket>(true);
    if (inSocket && !destroyIfInSocket)
        return;
    // A draggable is removed through its own DestroyMe, which also raises its events; other
    // objects use this component's.
    if (Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>())
        d->DestroyMe();
    else
        DestroyMe();
}

MW_REGISTER(MWEDestroyEffect, Core::MWInteractive) {
    using T = MWEDestroyEffect;
    MW_FIELDS(T, effectGO, destroyIfInSocket, countdown, effectDuration, dontTrigger);
    type.Operation<&T::Destroy>("Destroy");
}

} // namespace Mirrowen::Extensions
