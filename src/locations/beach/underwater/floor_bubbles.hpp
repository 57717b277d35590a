// The sea floor lets a doll that lands on it breathe out bubbles: at its mouth, drawn just in front of it, with one
// of the bubble sounds. Other things that land there make none.
#pragma once

#include <vector>

#include "core/physics/mw_placement_collider.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCUnderwaterBubblesForCharacters : public MWBehaviour {
public:
    std::vector<Ref<Engine::AudioClip>> bubbleSounds;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCUnderwaterBubblesForCharacters);
    void GetCharacter(const Engine::Collision2D& collision);
    void PlaceAt(const Ref<Extensions::MWECharacterController>& doll);
    Routine Follow(Ref<Extensions::MWECharacterController> doll);

    Required<Extensions::MWEInstantiateParticleSystem> ps{this};
    Required<Core::MWPlacementCollider> placementCollider{this};
    RoutineSlot follow;
};

} // namespace Mirrowen::Locations
