// The boys' room's spaceship lamp: a tap lights its body, and three seconds later its lights start blinking; the
// next tap puts it out. Its first child is the blinking lights, its second the body's lights.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCApartmentSpaceshipLamp : public MWBehaviour {
public:
    static constexpr float blinkAfter = 3;

    Ref<Engine::AudioClip> onSound;
    bool isOn = false;

protected:
    void WhenStarted() override;

private:
    void Clickable_OnPointerDown();
    Routine StartBlinking();

    Required<MWClickableObject> clickable{this};
    Ref<Engine::SceneObject> bodyLights, blinkingLights;
    RoutineSlot blinking;
};

} // namespace Mirrowen::Locations
