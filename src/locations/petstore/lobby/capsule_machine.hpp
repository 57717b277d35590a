// The lobby's capsule machine. Each tap puts out a capsule tinted like the machine's window picture for the number
// of capsules left, holding a toy that no other capsule out of the machine holds; the capsule slides down to the
// output, and the one before it, if still in the machine, is pushed out. A capsule that goes back into the machine
// makes its toy free again. The machine takes no tap while a capsule slides; a save finishes the slide first.
#pragma once

#include <vector>

#include "engine/tween/tween.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
}

namespace Mirrowen::Locations {

class MWCPetstoreSurpriseMachine : public MWBehaviour {
public:
    Ref<Engine::Transform> spwnPlace; // the capsules in the machine are its children
    std::vector<Ref<Engine::Sprite>> availableToySprites, usedToySprites;
    Ref<Engine::AudioClip> onSpawnSound;
    Ref<Engine::Transform> target; // the output
    float distance = -0.45f;
    float time = 1;
    int sortOrderInHole = 11;

    void reenableBoxcollider();

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void HandleSpawned(Ref<MWDraggableObject> capsule);
    void HandleAdded(Ref<MWBehaviour> capsule);
    void Refill();
    void FreeToyOf(const Engine::SceneObject& capsule);
    void ClearOutput();

    Required<Core::MWClickSpawner> spawner{this};
    Ref<Engine::BoxCollider2D> ownBxcl;
    Ref<Engine::Transform> states;
    Ref<MWDraggableObject> lastSpwned;
    Ref<MWAudioController> _audioController;
    Held machineShut, capsuleShut;
    Engine::Tween slide;
};

} // namespace Mirrowen::Locations
