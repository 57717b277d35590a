// Places that exclude each other: when one receives, the rest are emptied.
#pragma once

#include <string>
#include <vector>

#include "core/sockets/mw_socket.hpp"
#include "engine/animation/animator.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEWateringCan;
}

namespace Mirrowen::Locations {

// Sockets that exclude each other: with discardAll, an arrival in this one stands up the dolls and pets of every
// other such socket and throws out what they hold. Sockets are told apart by their identifiers.
class MWCHomeCommonSocket : public MWBehaviour {
public:
    bool discardAll = false;

    // Every such socket that has started and is not yet destroyed, in start order.
    static inline std::vector<Ref<MWSocket>> sockets;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCHomeCommonSocket);
    void Socket_OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    Ref<MWSocket> socket;
};

} // namespace Mirrowen::Locations
