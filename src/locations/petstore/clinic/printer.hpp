// The clinic's printer: a tap prints a picture of the pet, which comes out of it after two seconds of printing
// noise; then the printer rests two more seconds before it takes a tap again. A save while it prints finishes the
// print first, so that no save holds a hidden print or a printer that takes no taps.
#pragma once

#include <cstdint>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
}

namespace Mirrowen::Locations {

class MWCPetstoreLaserPrinter : public MWBehaviour {
public:
    Ref<Engine::AudioClip> onSpawnSound;
    float onSpawnSoundVolume = 1;

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void HandleSpawned(Ref<MWDraggableObject> print);
    Routine Print(Ref<MWDraggableObject> print);
    void ShowHidden();

    Required<Core::MWClickSpawner> spwner{this};
    Ref<Engine::BoxCollider2D> selfBxcd;
    std::int32_t pDownID = 0;
    std::vector<Ref<Engine::SceneObject>> hidden; // prints still on their way out
};

} // namespace Mirrowen::Locations
