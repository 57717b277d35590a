// The potty spot of the playground: a pet put on it is let go at once, so that the spot is free for the next one,
// and if nobody has picked it up three seconds later a dropping lies under it, with a sound.
#pragma once

#include <string>

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
}

namespace Mirrowen::Locations {

class MWCPetstorePetsPoop : public MWBehaviour {
public:
    Ref<Core::MWClickSpawner> spawner; // puts out the droppings
    Ref<Engine::AudioClip> poopSound;

protected:
    void WhenStarted() override;

private:
    void HandleSpawned(Ref<MWDraggableObject> dropping);
    void HandleReceived(Ref<MWDraggableObject> pet);
    void HandleRemoved(Ref<MWDraggableObject> pet);
    Routine Poop(Ref<MWDraggableObject> pet);
    static std::string TagOf(const MWDraggableObject& pet);

    Required<MWSocket> socket{this};
    Ref<MWDraggableObject> poopDraggable; // what the spawner put out last
    Ref<MWAudioController> ac;
};

} // namespace Mirrowen::Locations
