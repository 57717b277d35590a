// The watering-can stand: a can hovering over it turns so that it pours towards the stand.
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

// A stand for watering cans beside a garden bed: it senses and takes nothing but cans. A can held over it with its
// spout pointing away from `side` is mirrored to pour that way; one that leaves it, or is let go on it, and points
// that way is mirrored back, so a can brought in already pointing the right way leaves pointing the other.
class MWCHomeFlipWateringCan : public MWBehaviour {
public:
    enum class Side { Left = 0, Right = 1 };
    Side side = Side::Left; // on which side of a can over the stand the bed lies

    // Mirrors the can's pictures, spout, tilts and stream, and which side it waters.
    void SwitchSide(MWDraggableObject& draggable, Extensions::MWEWateringCan& can);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeFlipWateringCan);
    bool Ignores(Ref<MWDraggableObject> draggable, Vec2 position);
    void Me_OnDraggableEnterOverMe(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position);
    void Me_OnDraggableExitOverMe(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position);

    Ref<MWSocket> me;
};

} // namespace Mirrowen::Locations
