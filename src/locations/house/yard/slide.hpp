// The slide: what it gets glides to a point.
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

// Whatever the socket receives glides from the socket to `destination`, a share of the way per frame, with its
// colliders off on the way. Each arrival glides by itself; a save or a load puts every glide at its end first.
class MWCHomeSlideReceived : public MWBehaviour {
public:
    Ref<Engine::Transform> destination;
    float speed = 0.1f; // share of the way per frame

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenLoading() override;

private:
    MW_REFLECTED(MWCHomeSlideReceived);
    void Socket_OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void BeforeSave();
    Engine::Routine Slide(Ref<MWDraggableObject> received, Vec2 start, Vec2 end);

    Ref<MWSocket> socket;
    std::vector<Ref<MWDraggableObject>> gliding;
};

} // namespace Mirrowen::Locations
