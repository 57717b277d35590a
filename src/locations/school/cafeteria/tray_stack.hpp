// The stack of trays by the counter: each dish it hands out comes with a clatter.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
}

namespace Mirrowen::Locations {

class MWCSchoolPlaySoundOnTrayFoodSpawn : public MWBehaviour {
public:
    Ref<Engine::AudioClip> spwnSound;

protected:
    void WhenStarted() override;

private:
    void Spwner_OnDraggableSpawned();

    Required<Core::MWClickSpawner> spawner{this};
    Ref<MWAudioController> controller;
};

} // namespace Mirrowen::Locations
