// The stove's whistle check: a thing that can swing by itself (a teapot with MWEOnReceiveRotation) standing on a
// burner whose effect is running starts swinging a few seconds later, and stops once the effect is off. Each
// received swinging thing is checked every checkTime seconds until it leaves the stove's socket.
#pragma once

#include <vector>

#include "core/sockets/mw_socket.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
class MWEOnReceiveRotation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCHomeOvenWhistle : public Core::MWBehaviour {
public:
    struct Oven {
        Ref<Extensions::MWEInstantiateParticleSystem> particleInstantiater; // the burner's effect
        Ref<Engine::Transform> position;                                    // what stands on this burner sits below it
    };

    Ref<Core::MWSocket> mySocket;
    float checkTime = 5; // seconds between checks
    std::vector<Oven> myOvens;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeOvenWhistle);
    void MySocket_OnReceivedObject(Ref<Core::MWBehaviour>, Ref<Core::MWDraggableObject> draggable);
    void MySocket_OnRemovedObject(Ref<Core::MWBehaviour>, Ref<Core::MWDraggableObject> draggable);
    Engine::Routine CheckMyDraggable(Ref<Core::MWDraggableObject> draggable,
                                     Ref<Extensions::MWEOnReceiveRotation> swing, bool toPlay);
    bool subscribed = false;
};

} // namespace Mirrowen::Locations
