// The fire-engine clock: its hands turn for ever, and a tap blinks its two lamps four times with a siren.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFireStationFireTruckClock : public MWInteractive {
public:
    float rotatingtime = 3600; // seconds for one turn of the hour hand
    Ref<Engine::Transform> clockhour, clockminute, clocksecond;
    Ref<Engine::SpriteRenderer> light1, light2;
    Ref<Engine::AudioClip> sound;

    bool Blinking() const { return tempCor.IsRunning(); }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCFireStationFireTruckClock);
    Routine NormalRotatingClockHands(float delay, Ref<Engine::Transform> hand);
    Routine Firetruckanimation();

    RoutineSlot hour, minute, second, tempCor;
    Ref<MWAudioController> ac;
};

} // namespace Mirrowen::Locations
