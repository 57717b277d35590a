// Putting something into a place switches other things of the room: a plug in the socket lights the lamp, a cassette
// in the player starts its music. What the socket receives switches the listed objects on (active, or their box
// colliders enabled, with the particles and popping of the tap switches among them), and taking it out switches them
// off; a looping sound follows, and the particles may take the received thing's tint. The very first switch after the
// room is built changes the objects but stays silent and leaves the particles, since a load receives what it
// restores.
#pragma once

#include <vector>

#include "core/sockets/mw_socket.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class ParticleSystem;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCHomeSoundController;

class MWCHomeOnClickObject;

class MWCHomeOnReceiveObject : public Core::MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> items;
    bool disableObject = false; // switch by activating the objects, else by their box colliders and particles
    bool colorPs = false;       // on receive, tint the particles from the received thing
    Ref<MWCHomeSoundController> soundController;
    bool negateCurrentValue = false; // collider mode: each switch flips a collider instead of setting it
    bool disableFirstReceive = true; // the first switch makes no sound

    void SetItems(bool value, Ref<Core::MWDraggableObject> draggable = {});

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeOnReceiveObject);
    void HandleOnReceivedObject(Ref<Core::MWBehaviour>, Ref<Core::MWDraggableObject> d) { SetItems(true, d); }
    void HandeRemovedObject(Ref<Core::MWBehaviour>, Ref<Core::MWDraggableObject> d) { SetItems(false, d); }
    void CheckPs(MWCHomeOnClickObject* onClickObject, Ref<Core::MWDraggableObject> draggable, bool value);
    void ColorPs(Ref<Core::MWDraggableObject> draggable, Engine::ParticleSystem* ps, bool value);
    void MyInit();

    Ref<Core::MWSocket> socket;
};

} // namespace Mirrowen::Locations
