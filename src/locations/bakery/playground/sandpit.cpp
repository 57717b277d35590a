/*
 * Turns each press into its own copy of the template, placed at the finger, sorted to PuffOrder on
 * the interactive layer and played. A routine started on the copy's particle system then waits for
 * the particles to die and destroys the copy, so overlapping presses do not share a puff.
 */
#include "locations/bakery/playground/sandpit.hpp"

#include "core/objects/require_order_and_layer_update.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"

namespace Mirrowen::Locations {

void MWCParticleSystemDust::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerDown(sender, position);
    if (!ps)
        return;
    Engine::Transform* parent = GetTransform().Parent();
    Engine::SceneObject* puff = Engine::SceneObject::Instantiate(*ps, parent);
    if (!puff)
        return;
    Engine::Transform& t = puff->GetTransform();
    t.SetPosition({position.x, position.y, 0});
    t.SetRotation(setRotationZero ? Engine::Quat{} : ps->GetTransform().Rotation());
    // A template without a sorting group still works: the copy is given one, as the order and
    // layer are set on it.
    Ref<Engine::SortingGroup> group = puff->Get<Engine::SortingGroup>();
    if (!group)
        group = Ref<Engine::SortingGroup>(&puff->Add<Engine::SortingGroup>());
    group->SetSortingOrder(PuffOrder);
    group->SetSortingLayerId(Core::IRequireOrderAndLayerUpdate::SortingLayerIdentifiers()[static_cast<std::size_t>(
        Core::SpriteLayer::S_INTERACTIVE)]);
    puff->SetActive(true);
    Ref<Engine::ParticleSystem> system = puff->Get<Engine::ParticleSystem>();
    if (system) {
        system->Play();
        // Each puff goes once its dust has settled: taps leave nothing behind.
        Engine::StartRoutine(*system, ClearWhenSettled(system));
    }
}

Routine MWCParticleSystemDust::ClearWhenSettled(Ref<Engine::ParticleSystem> puff) {
    // One frame passes first, so that a system only just told to play is not asked too early
    // whether it is alive.
    co_await NextFrame();
    co_await Until([puff] { return !puff || !puff->IsAlive(); });
    if (puff)
        Engine::Destroy(puff->Owner());
}

MW_COMPONENT(MWCParticleSystemDust, MWInteractive, ps, setRotationZero);

} // namespace Mirrowen::Locations
