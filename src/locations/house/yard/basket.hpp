// The basket: it catches what is dropped in and lets it fall in by physics.
#pragma once

#include <cstdint>
#include <vector>

#include "core/sockets/mw_socket.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCHomeBasket : public Core::MWInteractive {
public:
    float colliderEnableDelay = 0.1f; // seconds the collider steps aside for a catch
    Ref<Engine::Collider2D> colliderr;

    void EnableCollider();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeBasket);
    void Socket_OnBeforeReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void Socket_OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);

    Ref<MWSocket> socket;
    float gravityScale = 1; // of the thing being caught, before the socket placed it
    Engine::Held aside;     // the collider, stepped aside for a catch
};

} // namespace Mirrowen::Locations
