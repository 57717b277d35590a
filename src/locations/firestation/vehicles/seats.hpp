// The vehicles' seats: one behind a door, usable only while the door stands open; one that no pet may take; and a
// place that turns what it takes by the thing's name (a stretcher lays a doll flat, a rack stands a tool upright).
#pragma once

#include <string>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCFireStationCarDoorSocket : public MWBehaviour {
public:
    Ref<MWSocket> sit;

protected:
    void WhenStarted() override;

private:
    void Opened();
    void Closed();

    Ref<Extensions::MWEClickObjectAnimation> anim;
};

class MWCFireStationNoPets : public MWBehaviour {
public:
    Ref<MWSocket> sitSocket;

protected:
    void WhenStarted() override;

private:
    bool IsPet(Ref<MWDraggableObject> object, Vec2);
};

struct DraggRotate {
    std::string containName;
    float rotate = 0;
};

class MWCFireStationRotateInSocket : public MWBehaviour {
public:
    std::vector<DraggRotate> rotateList;
    bool onlyAcceptList = false;

protected:
    void WhenStarted() override;

private:
    void Received(Ref<MWDraggableObject> object);
    bool Unlisted(Ref<MWDraggableObject> object, Vec2);

    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
