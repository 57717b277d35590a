// A socket that carries in what it receives: the thing is put at `moveFrom`, untouchable, and slides to `moveTo`;
// when it arrives it can be touched again, OnReceived is raised, and it may go back to its pool (`destroyItem`) or
// slide back to `moveFrom` and be let go (`discardItem`). With `discardPreviousItem` the socket takes one thing at a
// time: a second one is refused and goes back to its pool.
#pragma once

#include "engine/tween/ease.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCBrisko1ReceiveMove : public MWResponse {
public:
    static constexpr const char* MoveName = "MWCBrisko1ReceiverMoveTo";

    DelegateDraggable OnReceived;
    Vec3 moveFrom, moveTo;
    float moveDuration = 1;
    float moveDelay = 0.2f;
    Engine::Ease easyType = Engine::Ease::Linear;
    // Read at each arrival: other code may set them while things arrive.
    bool destroyItem = false;
    bool discardItem = false;
    bool discardPreviousItem = false;
    Ref<Extensions::MWEInstantiateParticleSystem> receiveParticleSystem;

protected:
    void OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) override;

private:
    void Arrive(Ref<MWDraggableObject> object);
    Ref<MWSocket> FirstSocket() const;
};

} // namespace Mirrowen::Locations
