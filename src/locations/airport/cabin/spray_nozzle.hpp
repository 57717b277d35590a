// A spray nozzle on its hose: held, it stays inside its rectangle and sprays; let go, it slows down and settles.
#pragma once

#include "core/tags/mw_socket_tag.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportFullHose : public MWInteractive {
public:
    Ref<Engine::SceneObject> maxPoints, minPoints; // upper right and lower left corners of where it may go
    Core::MWSocketTag hoseSocketTag;
    // The spray. A nozzle that a room keeps cannot hold a particle system (a save does not keep one): without `ps`
    // the spray is the effect among its children, which makes its particle system as it starts.
    Ref<Engine::ParticleSystem> ps;

protected:
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    void OnPointerHold(Ref<MWBehaviour>, Vec2) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override;
};

} // namespace Mirrowen::Locations
