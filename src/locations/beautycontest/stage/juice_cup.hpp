// The cup place under the stage's juice machine: the machine answers taps only while a cup stands there, counted
// from the first cup put in or taken out.
#pragma once

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBeautyContestWaterFiller : public MWBehaviour {
public:
    Core::RComponent rJuiceMachine; // the machine's box collider
    Core::RComponent rCupSocket;
    Ref<Engine::BoxCollider2D> juiceMachine;
    Ref<MWSocket> cupSocket;

protected:
    void WhenStarted() override { StartRoutine(*this, SetUp()); }

private:
    MW_REFLECTED(MWCBeautyContestWaterFiller);
    Routine SetUp();
    void HandleRecieve();
    void HandleRemoved();
};

} // namespace Mirrowen::Locations
