// A toy box's add-on: a moment after each toy comes out, the sound of the toy's material landing.
#pragma once

#include "core/sound/mw_sound_manager.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
}

namespace Mirrowen::Locations {

class MWCPetstorePlayDropSound : public MWBehaviour {
public:
    Core::GeneralDropSoundClipsType dropSound = Core::GeneralDropSoundClipsType::Default;
    float waitTime = 0;

protected:
    void WhenStarted() override;

private:
    void HandleSpawned();
    Routine Land();
    Required<Core::MWClickSpawner> spwner{this};
};

} // namespace Mirrowen::Locations
