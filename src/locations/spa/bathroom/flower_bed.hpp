// The flower bed by the jacuzzi holds flower pieces only: anything else that lands on it falls through, and can
// land again 0.2 s later. Each thing falling through gets its own footing back, however many fall at once.
#pragma once

#include <vector>

#include "engine/physics/hold.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWPlacementCollider;
}

namespace Mirrowen::Locations {

class MWCSpaFlowersColliders : public MWBehaviour {
public:
    static constexpr float fallTime = 0.2f;

    Ref<MWDraggableObject> drag; // the thing last let through

    // Gives the earliest thing let through its footing back.
    void ReenableCollider();
    int Falling() const { return static_cast<int>(falling.size()); }

protected:
    void WhenStarted() override;

private:
    void HandleLanded(const Engine::Collision2D& collision);

    struct Through {
        Ref<MWDraggableObject> drag;
        Held footing;
    };
    Ref<Core::MWPlacementCollider> coll;
    std::vector<Through> falling;
};

} // namespace Mirrowen::Locations
