// The ward's clock: a tap sets it ticking for five seconds while its light blinks; a tap while it runs stops it.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHospitalClock : public MWInteractive {
public:
    Core::RGameObject p1; // blinks while the clock ticks
    Ref<Engine::AudioClip> sound;
    bool isOn = false;

    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    bool Ticking() const;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    Routine Run();
    void ShowLight(bool en);

    bool change = false; // the blink's phase, kept from one run to the next
    Ref<MWAudioController> aud;
    RoutineSlot run;
};

} // namespace Mirrowen::Locations
