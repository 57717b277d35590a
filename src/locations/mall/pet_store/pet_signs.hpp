// The shop signs over the pets' seats: a pet seated below a sign turns the sign's picture to its kind (a dog's
// bone, a cat's fish...). The sign keeps it when the pet leaves; RestoreStates puts the first pictures back.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "extensions/pets/pet_kinds.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCMallPetLogo : public MWBehaviour {
public:
    struct Item {
        Core::RComponent socket; // an MWSocket
        Ref<Engine::SpriteRenderer> logo;
    };
    struct PetLogo {
        Extensions::PetBodyType pet = Extensions::PetBodyType::Dog;
        Ref<Engine::Sprite> newLogo;
        int sortingOrder = 0;
    };

    std::vector<Item> items;
    std::vector<PetLogo> pets;
    std::vector<Ref<Engine::Sprite>> lastStates; // the pictures to put back, one per sign

    void Socket_OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void RestoreStates();

protected:
    void WhenStarted() override { Listen(); }
    void WhenLoaded() override { Listen(); }

private:
    void Listen();
};

} // namespace Mirrowen::Locations
