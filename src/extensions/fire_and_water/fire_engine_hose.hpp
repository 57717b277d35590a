// The laid-out hose of a fire engine: its nozzle moves only inside a rectangle around the engine, sprays while
// held, and always goes back onto its hook when let go.
#pragma once

#include "core/objects/r_component.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEFullHose : public MWInteractive {
public:
    Ref<Engine::Transform> maxPoints; // the upper right corner of where it may go
    Ref<Engine::Transform> minPoints; // the lower left corner
    Core::MWSocketTag hoseSocketTag;  // how it sits on its hook
    Ref<MWEInstantiateParticleSystem> ps;
    Core::RComponent hoseSocket; // the hook's socket

protected:
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEFullHose);
};

} // namespace Mirrowen::Extensions
