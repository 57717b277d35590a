// The lobby's alarm bell: a tap sets it ringing, the next tap stops it. It rings on after a restart when it was left
// ringing.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMuseumAlarm : public MWInteractive {
public:
    Ref<Engine::AudioClip> alarmSound;
    bool isOn = false;

    bool Ringing() const { return ac.IsPlaying(); }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    OwnSound ac;
};

} // namespace Mirrowen::Locations
