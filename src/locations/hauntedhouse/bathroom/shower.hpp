// The haunted shower: whoever stands under it while a shower head runs is rinsed, the first time three seconds after
// the first doll stepped in and then every four seconds: the shampoo bubbles go, and a washable doll sparkles clean.
// A second doll stepping in joins the rinses already timed.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHauntedHouseRemoveShampoo : public MWBehaviour {
public:
    static constexpr float FIRST_RINSE = 3, RINSE_EVERY = 4;

    Core::RGameObject showers; // holds the shower heads and their water

    // Whether any shower head's water runs.
    bool Running();
    void CheckShampoo();
    const std::vector<Ref<Extensions::MWECharacterController>>& Characters() const { return _characters; }

protected:
    void WhenStarted() override;

private:
    void HandleReceived(Ref<MWDraggableObject> thing);
    void HandleRemoved(Ref<MWDraggableObject> thing);
    Routine Rinsing();

    Required<MWSocket> _socket{this};
    std::vector<Ref<Extensions::MWECharacterController>> _characters;
    std::vector<Ref<Extensions::MWEInstantiateParticleSystem>> _particles;
    RoutineSlot rinsing;
};

} // namespace Mirrowen::Locations
