// A doorway: the door's colliders are off while a thing too big for it is in its socket.
#pragma once

#include <cstdint>
#include <vector>

#include "core/sockets/mw_socket.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCHomeDoorCheck : public MWBehaviour {
public:
    Ref<MWSocket> socket;
    Vec2 limit{1, 1}; // the largest width and height that the door closes over, world units

    bool IsLarger(MWDraggableObject& draggable) const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeDoorCheck);
    void ReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void RemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void SetDoor(bool value);
    static void SetStackable(MWDraggableObject& draggable, bool value);
};

} // namespace Mirrowen::Locations
