// A place where a small thing goes to one side.
#pragma once

#include <cstdint>
#include <vector>

#include "core/sockets/mw_socket.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCHomeReceivedSmallobject : public MWBehaviour {
public:
    enum class Side : std::int32_t { Left = 0, LeftCenter = 1, RightCenter = 2, Right = 3 };
    Side moveTo = Side::Left;
    float sizeLimit = 0.5f; // wider things stay where the socket put them; 0 or less: no limit

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeReceivedSmallobject);
    void MySocket_OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    Ref<MWSocket> mySocket;
};

} // namespace Mirrowen::Locations
