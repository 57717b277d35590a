// An emitter that travels with what a socket holds.
#pragma once

#include <cstdint>
#include <vector>

#include "core/sockets/mw_socket.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

// Hands a particle emitter to the thing in its socket, so that the particles go with it while it is there (a spray of
// sparkles on what goes down the slide), and takes the emitter back to the socket when the thing leaves. A save
// finds the emitter back at the socket, so that it is never kept inside the thing; it goes back on after.
class MWCHomePsToReceived : public MWBehaviour {
public:
    Ref<MWSocket> socket;
    Ref<Extensions::MWEInstantiateParticleSystem> psInstantiater;

protected:
    void WhenStarted() override;
    void WhenSaved() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCHomePsToReceived);
    void Spawners_OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void Spawners_OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void BeforeSave();
    void AfterSave();
    Ref<MWDraggableObject> carrier;
    bool subscribed = false;
};

} // namespace Mirrowen::Locations
