// The alarm clock by a little bed: a tap rings it three times through its pictures, and the child asleep in its bed
// blinks awake, then slowly dozes off again. Taking her out of bed cuts the blinking short; the ringing goes on.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCPreschoolBedroomClock : public MWInteractive {
public:
    std::vector<Ref<Engine::Sprite>> frames; // the ringing pictures; the first is the quiet clock
    float animationSpeed = 0.1f;             // seconds a picture
    Ref<MWSocket> bedSocket;

    bool IsOn() const { return isOn; }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCPreschoolBedroomClock);
    Routine StartAlarm();
    void StopAlarm();
    Routine BlinkWakeUp();
    Routine FallAsleep(Ref<Extensions::MWECharacterController> dhc);
    void HandleRemoveFromSocket();
    void Show(int frame);

    Ref<Engine::SpriteRenderer> spr;
    bool isOn = false;
    RoutineSlot temp, sleepRoutine, dozing;
};

} // namespace Mirrowen::Locations
