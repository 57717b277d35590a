// A socket with several places (a shelf, a bench): each thing is filed at the nearest place with room.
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

class MWCHomeDetectSocketPositions : public MWBehaviour {
public:
    struct Position {
        Ref<Engine::Transform> transformObject; // the place; what is placed here becomes its child
        float zIncrement = 0;                   // added to the depth of what is placed here
        int maxObjects = 1;                     // room while it has fewer children than this
        bool flipX = false;                     // what is placed here is mirrored
    };
    std::vector<Position> positions; // in order of preference for equal distances
    bool calculateFromBase = false;  // by the bottom of a thing's collider rather than its pivot

    // Files everything in the socket and at the places again, as after a load.
    void MyInit();

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCHomeDetectSocketPositions);
    void HandleReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    Ref<MWSocket> socket;
};

} // namespace Mirrowen::Locations
