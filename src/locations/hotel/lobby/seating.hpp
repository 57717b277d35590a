// What sits things on their bottom edge across the room: a place or a surface that takes a thing sets it so that its
// lowest point rests on the place's line, whatever the size of the thing.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWPlacementCollider;
}

namespace Mirrowen::Locations {

// Where a thing's own origin lies above its lowest point, by its support collider; turned, by the lower of its
// support and drag colliders when `turned` counts.
float SeatingHeight(const MWDraggableObject& d, bool turned);

// Surfaces that hand what falls on them to a socket seat it there.
class MWCSetColliderYPosition : public MWBehaviour {
public:
    bool useList = false;
    std::vector<Ref<Core::MWPlacementCollider>> colliders;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCSetColliderYPosition);
    void HandleAddSocket(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
};

// Every socket that puts things by their base at its anchor, without the slide in, seats what it takes.
class MWCSetSocketYPositions : public MWBehaviour {
public:
    int Count() const { return static_cast<int>(sockets.size()); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCSetSocketYPositions);
    void HandleRecieve(Ref<MWDraggableObject> draggable);
    std::vector<Ref<MWSocket>> sockets;
};

} // namespace Mirrowen::Locations
