// The taxi stop. While no taxi is there its light blinks; a tap on the call button brings the taxi in from the side,
// the light shows steady and the driver takes the first front seat. The child seats characters and taps again: the
// door shuts, the taxi drives off with spinning wheels and more smoke, the light blinks again, and `mapDelay`
// seconds later the map opens: the location's travel map room "GPS" where it has one, else the game saves every
// room and opens the scene at build index 2 in place of the location.
// Offsets are along world x from the stop; speeds are shares of a drive per second.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
} // namespace Mirrowen::Engine
namespace Mirrowen::Core {
class MWClickableObject;
class MWSocket;
} // namespace Mirrowen::Core
namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
class MWECharacterController;
class MWEClickObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

// The taxi: its seats, its door, its wheels and its exhaust.
class MWCHomeTaxiCar : public MWBehaviour {
public:
    std::vector<Ref<Core::MWSocket>> frontSeat, backSeat;
    Ref<Extensions::MWEClickObjectAnimation> door;
    std::vector<Ref<Engine::SceneObject>> wheels;
    Ref<Extensions::MWEInstantiateParticleSystem> smokePart;
    bool isRunning = false;

    void StartCar();
    void StopCar();
    void ResetParticle();
    void CloseDoor();

private:
    std::string WheelTag() const;
    Engine::Routine YRunwheel();
};

class MWCHomeTaxiCall : public MWBehaviour {
public:
    static constexpr int mapScene = 2;            // the build index of the map
    static constexpr const char* mapRoom = "GPS"; // the map's room, where a location has one

    Ref<Engine::SpriteRenderer> lightSprite;
    Ref<Engine::AudioClip> arriveSound, departSound;
    Ref<Engine::Sprite> sprite1, sprite2; // the steady look and first blink, the second blink
    float delay = 1;                      // seconds a blink step
    Ref<Core::MWClickableObject> button;
    float startoffset = -12; // where the car waits out of view and an arrival starts
    float stopoffset = 0;    // where it stands at the stop
    float startoffset2 = 12; // where a departure ends
    float speed = 0.5f;
    Ref<MWCHomeTaxiCar> car;
    Ref<Extensions::MWECharacterController> rbellboy; // the driver
    float mapDelay = 1;
    bool carcalled = false;
    bool switchlights = true;

    // The button's release calls it with onlyCall false; with onlyCall true it only ever calls the taxi.
    void CallTaxi(bool onlyCall);

protected:
    void WhenStarted() override;

private:
    void HandleClick(Ref<MWBehaviour> sender, Vec2 position);
    void SetButton(bool on);
    void PlayAt(const Ref<Engine::AudioClip>& clip);
    void PutCar(float offset);
    Engine::Routine YSwitchLights();
    Engine::Routine YMoveCar(bool arriving);
    Engine::Routine OpenMap(float seconds);
};

// A two-state look for a button: each press shows the other picture.
class MWCHomeTaxiButton : public Core::MWInteractive {
public:
    Ref<Engine::SpriteRenderer> button;
    Ref<Engine::Sprite> onButton, offButton;
    bool isOn = false;

    void CallTaxi();

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override {}
};

} // namespace Mirrowen::Locations
