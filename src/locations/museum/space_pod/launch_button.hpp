// The pod's big launch button: pressed, it lights up, the engine hums, the control panel blinks and the count-down
// runs; pressed again, or at the count-down's end, everything switches off. The pod always starts switched off.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMuseumLaunchButton : public MWInteractive {
public:
    Ref<Engine::AudioClip> ambLoop;  // the engine's hum while the button is on
    Core::RGameObject rCountDown;    // carries the count-down
    Core::RGameObject rControlPanel; // carries the panel's blinking lights
    bool isOn = false;

    // Hum, lights and count-down stop, and the count-down is put away.
    void StopEverything();
    // The button's two looks: every picture below it is switched the other way.
    void FlipLook();

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    Routine StartUp();
    void PanelAnimation(bool play);

    Ref<MWAudioController> ac;
};

} // namespace Mirrowen::Locations
