// The small sockets of the wheel work: a rim socket whose rim cannot be touched while it sits there, and a socket that
// shows what it holds at a set size, also after a load.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGarageRimSocket : public MWBehaviour {
public:
    Ref<MWSocket> socket;

protected:
    void WhenStarted() override;

private:
    void Received(Ref<MWDraggableObject> object);
    void Removed(Ref<MWDraggableObject> object);
};

class MWCGarageScaleInSocket : public MWBehaviour {
public:
    static constexpr float REAPPLY_AFTER = 1.5f; // seconds after start

    Vec3 scale{1, 1, 1}; // the local scale a received object takes
    Ref<MWSocket> socket;

    void OnAfterLoad();

protected:
    void WhenStarted() override;
    void WhenLoaded() override { OnAfterLoad(); }

private:
    void Received(Ref<MWDraggableObject> object);
    void Removed(Ref<MWDraggableObject> object);

    TimedCall reapply;
};

} // namespace Mirrowen::Locations
