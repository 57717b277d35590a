// A seat for pets of chosen kinds only: any other pet, a doll or a toy does not notice the socket at all.
#pragma once

#include <vector>

#include "extensions/pets/pet_kinds.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMallPetFilter : public MWBehaviour {
public:
    Ref<MWSocket> socket;
    std::vector<Extensions::PetBodyType> bodies; // the kinds let in

    // True keeps the draggable out.
    bool IgnoreThis(Ref<MWDraggableObject> draggable, Vec2 position);

protected:
    void WhenStarted() override;
};

} // namespace Mirrowen::Locations
