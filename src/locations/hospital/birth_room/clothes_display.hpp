// The clothes display: every dress that hangs on one of its stands, or is hung there, is a plain dress again, not a
// pregnant one. The baby stands are left alone.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHospitalSetPregnant : public MWBehaviour {
public:
    std::vector<Ref<MWSocket>> sockets; // the stands' outfit sockets it listens to, found at start

protected:
    void WhenStarted() override;

private:
    void SetCloth(Ref<MWDraggableObject> outfit);
    void HandleRecieve(Ref<MWDraggableObject> draggable) { SetCloth(draggable); }
};

} // namespace Mirrowen::Locations
