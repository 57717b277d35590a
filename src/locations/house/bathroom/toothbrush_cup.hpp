// The toothbrush cup: while its socket takes something in, the body of its own tap target is held still. A thing put
// away for good on its way in (DestroyMe) lets the body go too, so the cup is never left still for good.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHomeDisableOnReceiving : public MWBehaviour {
public:
    Ref<MWSocket> mySocket;

protected:
    void WhenStarted() override;

private:
    void HandleBefore(Ref<MWDraggableObject> object);
    void HandleReceived(Ref<MWDraggableObject> object);
    void HandleDestroyed(Ref<MWBehaviour> sender);

    Ref<MWClickableObject> myClickable;
    Held still;
};

} // namespace Mirrowen::Locations
