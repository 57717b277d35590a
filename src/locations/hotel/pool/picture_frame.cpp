/*
 * A press moves state on by one, wrapping from 2 to 0 with three pictures, and activates the
 * picture at that index while hiding the others.
 */
#include "locations/hotel/pool/picture_frame.hpp"

#include "engine/object/scene_object.hpp"

namespace Mirrowen::Locations {

void MWCMovePictures::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (states.empty())
        return;
    state = (state + 1) % static_cast<int>(states.size());
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i])
            states[i]->SetActive(static_cast<int>(i) == state);
}

MW_COMPONENT(MWCMovePictures, Core::MWInteractive, state, states);

} // namespace Mirrowen::Locations
