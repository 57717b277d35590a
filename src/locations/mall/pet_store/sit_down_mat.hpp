// A pet's mat: a pet dropped on it sits down. Anything else landing there is left as it lands.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
struct Collision2D;
} // namespace Mirrowen::Engine

namespace Mirrowen::Core {
class MWPlacementCollider;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCMallPetCollider : public MWBehaviour {
public:
    bool sitDown = true;
    Ref<Core::MWPlacementCollider> placement;

    void Collision(const Engine::Collision2D& collision);

protected:
    void WhenStarted() override;
};

} // namespace Mirrowen::Locations
