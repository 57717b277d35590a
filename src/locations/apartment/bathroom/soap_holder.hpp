// The soap dish by the basin takes soap and nothing else: whatever else is put in it falls out again.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCApartmentSoapHolder : public MWBehaviour {
public:
    static bool IsSoap(const MWDraggableObject& item);

protected:
    void WhenStarted() override;

private:
    void Socket_OnBeforeReceivedObject(Ref<MWDraggableObject> draggable);

    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
