// A warning lamp that pulses, fading in and out about once a second, while it is switched on and on screen. A tap
// on it (or a call from the scene) switches it over; switched off it keeps the brightness it had at that moment,
// and on again it goes on pulsing from there.
#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportSirenLight : public MWBehaviour {
public:
    bool playFromStart = false;
    Ref<Engine::SceneObject> sirenLight; // whose picture pulses
    Ref<MWClickableObject> clickable;    // the lamp's own when it has one
    bool isOn = false;
    Ref<Engine::SpriteRenderer> sR;

    void StartLight();
    void StopLight();

protected:
    void WhenStarted() override;
    void EachFrame() override;

private:
    MW_REFLECTED(MWCAirportSirenLight);
    void Tapped() { isOn ? StopLight() : StartLight(); }
    Routine Pulse();
    bool Visible() const;

    RoutineSlot pulse;
    bool wasVisible = false;
};

} // namespace Mirrowen::Locations
