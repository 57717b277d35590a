/*
 * Listens to the placement collider's collisions and, for one that belongs to a doll, moves the
 * shared particle effect to that doll, starts it and plays a random sound. PlaceAt runs at once
 * and again from Follow a frame later, so that the drawing order ends up matching the doll's
 * settled one.
 */
#include "locations/beach/underwater/floor_bubbles.hpp"

#include "core/physics/mw_placement_collider.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCUnderwaterBubblesForCharacters::WhenStarted() {
    placementCollider->OnCollision.Add<&MWCUnderwaterBubblesForCharacters::GetCharacter>(this);
}

void MWCUnderwaterBubblesForCharacters::GetCharacter(const Engine::Collision2D& collision) {
    if (!collision.collider)
        return;
    // The collider may sit on a child of the doll, so the controller is looked up through the
    // parents; anything without one is ignored.
    const Ref<Extensions::MWECharacterController> doll =
        collision.collider->Owner().GetInParent<Extensions::MWECharacterController>(true);
    if (!doll || !ps->ParticleSystem())
        return;
    PlaceAt(doll);
    ps->Play();
    // An empty list must be skipped, since no index into it is valid.
    if (!bubbleSounds.empty()) {
        const int i = Engine::GameRandom().Range(0, static_cast<int>(bubbleSounds.size()));
        PlayOnce(*this, bubbleSounds[static_cast<std::size_t>(i)], {.at = doll.Get()});
    }
    follow.Restart(this, Follow(doll));
}

// At the doll's mouth and drawn just in front of it.
void MWCUnderwaterBubblesForCharacters::PlaceAt(const Ref<Extensions::MWECharacterController>& doll) {
    const Ref<Engine::ParticleSystem> bubbles = ps->ParticleSystem();
    // Checked again here because the doll may be gone by the time Follow calls.
    if (!doll || !bubbles)
        return;
    Engine::SceneObject& effect = bubbles->Owner();
    if (doll->socketData.mouth)
        effect.GetTransform().SetPosition(doll->socketData.mouth->GetTransform().Position());
    Ref<Engine::SortingGroup> group = effect.Get<Engine::SortingGroup>();
    if (!group)
        group = &effect.Add<Engine::SortingGroup>();
    if (const Ref<Engine::SortingGroup> dolls = doll->Get<Engine::SortingGroup>()) {
        group->SetSortingLayerId(dolls->SortingLayerId());
        // A doll at order 7 gets bubbles at 8 in the same layer.
        group->sortingOrder = dolls->sortingOrder + 1;
    }
}

// The floor puts a doll that has landed in its place among the others a frame later: the bubbles follow.
Routine MWCUnderwaterBubblesForCharacters::Follow(Ref<Extensions::MWECharacterController> doll) {
    co_await NextFrame();
    PlaceAt(doll);
}

MW_COMPONENT(MWCUnderwaterBubblesForCharacters, MWBehaviour, bubbleSounds);

} // namespace Mirrowen::Locations
