// The costume machine: a seat for a teddy bear, a left and a right button and a row of screens. The buttons step
// through the costumes; the bear puts on the chosen one and its screen lights. The last four costumes stay locked
// until a costume gift brings them; the buttons pass over locked ones. A bear keeps the costume it wears when it
// leaves, and one that arrives already wearing a locked costume keeps that too.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

// One costume of the machine, known by its picture.
struct Costume {
    Ref<Engine::Sprite> costumeSprite;
    bool _isUnlocked = false;

    bool IsUnlocked() const { return _isUnlocked; }
    void Unlock() { _isUnlocked = true; }
};

class MWCMallBearMachineFixed : public MWBehaviour {
public:
    static constexpr int GiftCostumes = 4; // the last ones, which only gifts unlock

    // Costume i is screen i of rScreensParent and layer i of the bear's pictures (0: the bare bear).
    std::vector<Costume> costumes;
    Core::RGameObject rScreensParent;
    Core::RComponent rLeftButton, rRightButton;
    Ref<MWSocket> socket;
    Ref<Extensions::MWEInstantiateParticleSystem> psInst;
    Ref<Engine::AudioClip> sound;
    Ref<MWDraggableObject> currentItemInSocket;
    bool isEmpty = true;
    int costumeIndex = 0;

    void HandleButtonLeft();
    void HandleButtonRight();
    void HandleDraggableReceived(Ref<MWDraggableObject> bear);
    void HandleDraggableRemoved();
    void SwitchCostume(bool toRight);
    int GetCurrentCostumeIndex() const;
    // Shows child index of parentToSet and hides the others (child 0 left alone with ignoreFirst).
    static void SetChildren(Engine::Transform* parentToSet, int index, bool ignoreFirst);

protected:
    void WhenStarted() override;

private:
    Engine::Transform* Screens() const;
    Engine::Transform* BearLayers() const;
};

} // namespace Mirrowen::Locations
