// Small cockpit switches: a socket that shows or hides things as it takes something in or gives it up (a cup in
// its holder lights the coffee lamp), a cupboard whose contents show while its door stands open, and a flap that
// blocks and frees a touch area behind it by turns.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCAirportActivateGOInSocket : public MWBehaviour {
public:
    bool activate = true;   // the state the objects take on the active event
    bool onReceived = true; // the active event: receiving (else losing) a thing
    std::vector<Core::RGameObject> gosToActivate;
    Ref<Engine::AudioClip> sound;

protected:
    void WhenStarted() override;

private:
    void SocketReceive() { Switch(onReceived); }
    void SocketRemoved() { Switch(!onReceived); }
    void Switch(bool active);

    Ref<MWAudioController> ac;
    Ref<MWSocket> socket;
};

class MWCAirportActivateWhileOpenADoor : public MWBehaviour {
public:
    Ref<Engine::SceneObject> whatToDeactivate; // shown while the door stands open

protected:
    void WhenStarted() override;

private:
    void Clicked();
    Routine ClickedChair();

    Ref<Extensions::MWEClickObjectAnimation> anim;
};

class MWCAirportDisableAComponentWithObjectAnimation : public MWBehaviour {
public:
    Core::RComponent colliderToDeactivate; // a box collider elsewhere
    bool isOpen = false;

protected:
    void WhenStarted() override;

private:
    void Clicked();
};

} // namespace Mirrowen::Locations
