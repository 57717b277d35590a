// The pound's seesaw: the playground's board, but a pet of a kind it does not take is thrown off its seat and
// falls, and the board goes on as if it had never come.
#pragma once

#include <vector>

#include "extensions/pets/pet_kinds.hpp"
#include "locations/petstore/playground/seesaw.hpp"

namespace Mirrowen::Locations {

class MWCPetstoreLimitedTovrin : public MWCPetstoreTovrin {
public:
    std::vector<Extensions::PetBodyType> acceptedPetTypes;

    void PetHandleReceived(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) override;
};

} // namespace Mirrowen::Locations
