// A place over a brick place: whatever is put into it hides the brick there and makes it untouchable, until it is
// taken out again. The manhole's lever is not locked by a brick hidden so.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPoliceInsideBrickSockets : public MWBehaviour {
public:
    Ref<MWSocket> socketBrick;
    Ref<Extensions::MWEInstantiateParticleSystem> particle; // a puff where something is put in; optional

protected:
    void WhenStarted() override;

private:
    Routine Start();
    Routine DisableColl();
    void SocketReceive();
    void SocketRemove();
    void Socket_OnBeforeReceivedObject();
    void SetBrick(bool shown);

    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
