// A swing's rope: it turns each frame to point at the swing's seat, and looks shorter or longer by its angle.
#pragma once

#include <optional>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPetStoreSwingRopes : public MWBehaviour {
public:
    Ref<Engine::Transform> lookAt;

    // The y scale the rope takes at world angle z (0 to 360) for a rope mirrored or not; none for no change.
    static std::optional<float> LengthAt(float z, bool mirrored);

protected:
    void EachFrame() override;
};

} // namespace Mirrowen::Locations
