// The goat and its woolly coat. A tap on its coat gives a tuft of wool, and the coat grows thinner a stage; a tuft
// given back to it (or tidied away) grows the coat again. Picked up, the goat bleats.
#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFarmHouseGoat : public MWBehaviour {
public:
    std::vector<Ref<Engine::Sprite>> stages; // from the barest coat to the fullest
    int index = 0;                           // the stage shown
    std::vector<Ref<Engine::AudioClip>> sheepSounds;

protected:
    void WhenStarted() override;

private:
    void SheepDraggable_OnPointerDown();
    void Spawner_OnDraggableSpawned(Ref<MWDraggableObject> draggable);
    void Spawner_OnDraggableAdded();
    void ShowStage();

    Ref<Core::MWClickSpawner> spawner;
    Ref<MWDraggableObject> sheepDraggable;
};

} // namespace Mirrowen::Locations
