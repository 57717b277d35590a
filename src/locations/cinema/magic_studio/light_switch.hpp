// The studio's light switch: a tap turns the lamp on or off; the switch takes no tap for a moment after, and a save
// in that moment finds it free again.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCCinemaLightSwitch : public Core::MWInteractive {
public:
    bool isOn = false;

    void ReEnableSound();

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override {}
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    void Show();

    Ref<Engine::SpriteRenderer> light; // the first picture below the switch
    Held deaf;
    TimedCall wake;
};

} // namespace Mirrowen::Locations
