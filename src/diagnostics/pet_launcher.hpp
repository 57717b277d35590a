// The pet launcher: one button per pet of the loaded scenes, each with a photograph of the pet; a press drops that
// pet into the middle of the screen.
#pragma once

#include <vector>

#include "diagnostics/behaviour.hpp"
#include "engine/object/component.hpp"
#include "extensions/pets/pet_kinds.hpp"

namespace Mirrowen::Engine {
class Button;
class Transform;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWEPetController;
}

namespace Mirrowen::Diagnostics {

// How much a body type's photograph is enlarged on its button.
float PictureScaleOf(Extensions::PetBodyType type);

class AutoTest_Pets : public Engine::Behaviour {
public:
    Ref<Engine::Button> template_; // child 0 holds the picture, a text below it the name
    Ref<Engine::Transform> parent;

    std::vector<Ref<Engine::Button>> buttons;
    std::vector<Ref<Extensions::MWEPetController>> pets; // in button order, by body type

    // Out of any socket, into the middle of the screen, falling.
    static void Launch(Extensions::MWEPetController& pet);

protected:
    void WhenCreated() override;
    void WhenEnabled() override;

private:
    MW_REFLECTED(AutoTest_Pets);
    void Photograph(Extensions::MWEPetController& pet, Engine::SceneObject& button);
    Routine OneFrame();
    RoutineSlot waiting;
};

} // namespace Mirrowen::Diagnostics
