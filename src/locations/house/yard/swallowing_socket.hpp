// A swallowing socket: what it gets goes back to its pool.
#pragma once

#include <cstdint>
#include <vector>

#include "core/sockets/mw_socket.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCHomeDestroySocket : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeDestroySocket);
    void MySocket_OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    Engine::Routine MyReceive(Ref<MWDraggableObject> draggable);
    Ref<MWSocket> mySocket;
};

} // namespace Mirrowen::Locations
