// The call button in front of the hotel. While the hotel car waits out of view its light blinks; a tap brings the
// car in from the side to stop at the hotel door, with the bellboy at the wheel, and the light shows steady. A second
// tap shuts the car's door and sends it away out of the other side, guests and all, after which it waits out of view
// at its start again. The button rests while the car drives. Nothing is saved: at every start the car waits out of
// view. Offsets are along world x from the call button; the speed is a share of the drive per second.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWECharacterController;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCHotelCar;

class MWCCallCar : public MWBehaviour {
public:
    Ref<Engine::SpriteRenderer> lightSprite;
    Ref<Engine::AudioClip> arriveSound, departSound;
    Ref<Engine::Sprite> sprite1, sprite2; // the steady look and first blink, the second blink
    float delay = 1;                      // seconds a blink step
    Ref<MWClickableObject> button;
    float startoffset = 0;  // where the car waits out of view and an arrival starts
    float stopoffset = 0;   // the stop at the hotel door
    float startoffset2 = 0; // where a departure ends
    float speed = 0.5f;
    Ref<MWCHotelCar> car;
    Ref<Extensions::MWECharacterController> rbellboy; // the driver

    bool carcalled() const { return called; }
    void setCarcalled(bool value) { called = value; }
    bool switchlights = true; // the light blinks while set

    void HandleClick();
    void PlayArriveSound();
    void PlayDepartSound();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCCallCar);
    void PutCar(float offset);
    void PlayAtCar(const Ref<Engine::AudioClip>& clip);
    Routine YSwitchLights();
    Routine YMoveCar(bool arriving);

    bool called = false;
    RoutineSlot lights, drive;
};

} // namespace Mirrowen::Locations
