// The hamster wheel between two hanging baskets. A hamster put into the wheel sets it turning, and the baskets and
// their ropes go up and down while it whirrs; any other pet is thrown out at once. When the hamster leaves, the
// wheel turns once more and the baskets settle at their rest heights.
#pragma once

#include "extensions/pets/pet.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPetstoreHamsterWheelSwing : public MWBehaviour {
public:
    Ref<Engine::SceneObject> wheel, leftBasket, rightBasket;
    Ref<Engine::SceneObject> leftRope, rightRope;
    Ref<Engine::AudioClip> loop;

    bool IsRunning() const { return running; }
    void StartRunning();

protected:
    void WhenStarted() override;

private:
    void HandleReceived(Ref<MWDraggableObject> draggable);
    void HandleRemoved();
    void StopAll();

    Required<MWSocket> socket{this};
    Ref<Extensions::MWEPetController> recPet;
    Ref<MWAudioController> sound;
    bool running = false;
};

} // namespace Mirrowen::Locations
