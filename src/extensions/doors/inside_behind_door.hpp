// Makes its object's box collider reachable only while a door is open (the inside of a cupboard).
#pragma once

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/r_component.hpp"
#include "engine/machine/state_machine.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEDoor;

class MWEOnDoorOpens : public MWBehaviour {
public:
    Core::RComponent door;
    Ref<MWEDoor> currDoor;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEOnDoorOpens);
    void Opening(Ref<MWBehaviour> sender);
    void Closing(Ref<MWBehaviour> sender);
};

} // namespace Mirrowen::Extensions
