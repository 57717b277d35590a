// A gift box of the flower store's wrapping table. What it holds waits hidden in the socket inside it, far out of
// sight; a tap on the box sparkles and, just before the sparkle ends, opens it: the thing comes out where the box
// stood and the box goes back to its pile.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCWeddingWrappedGift : public MWBehaviour {
public:
    static constexpr float OutOfSight = 100; // local y of the packed thing in the box's socket
    static constexpr float OpenEarly = 0.2f; // the box opens this long before its sparkle ends

    // Packs the thing into the box's socket: the box takes over whether the bin may take it, and it waits out of
    // sight. A thing already inside stays as it is.
    static void Pack(MWDraggableObject& box, MWDraggableObject& thing);

    void UnwrapGift();
    bool Opening() const { return opening.Pending(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCWeddingWrappedGift);
    void DraggableOnOnPointerUp();
    void HideReceived(Ref<MWDraggableObject> thing);

    Ref<MWSocket> _socket;
    Ref<MWDraggableObject> _draggable;
    Ref<Extensions::MWEInstantiateParticleSystem> _particleSystem;
    TimedCall opening;
};

} // namespace Mirrowen::Locations
