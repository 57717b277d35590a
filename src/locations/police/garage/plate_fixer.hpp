// A number plate that stays on once it is screwed into its place: put there, it can no longer be taken off.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPolicePlateFixer : public MWBehaviour {
public:
    Ref<MWSocket> socket; // the plate's place

    void OnReceivedObject(Ref<MWDraggableObject> draggable);

protected:
    void WhenStarted() override;
};

} // namespace Mirrowen::Locations
