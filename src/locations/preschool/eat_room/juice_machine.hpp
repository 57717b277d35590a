// The eat room's juice machine: it can be tapped only while a cup stands in the place under its spout, and a tap
// then pours juice; a tap while it pours changes nothing.
#pragma once

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPreschoolJuiceMachine : public MWInteractive {
public:
    Ref<Extensions::MWEInstantiateParticleSystem> particle; // the pouring juice
    Ref<MWSocket> cupSocket;

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCPreschoolJuiceMachine);
};

// The cup place under the spout: the machine answers taps only while a cup stands here.
class MWCPreschoolJuiceMachineStopper : public MWBehaviour {
public:
    Core::RComponent rJuiceMachine; // the machine's box collider
    Ref<Engine::BoxCollider2D> juiceMachine;

protected:
    void WhenStarted() override { StartRoutine(*this, SetUp()); }

private:
    MW_REFLECTED(MWCPreschoolJuiceMachineStopper);
    Routine SetUp();
    void HandleRecieve();
    void HandleRemoved();
    Ref<MWSocket> cupSocket;
};

} // namespace Mirrowen::Locations
