// The hotel car: its front and back seats take guests, its door lets them into the front seats only while it stands
// open, its wheels turn and its exhaust smokes harder while it drives. Nothing of it is saved.
#pragma once

#include <string>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWEDoor;
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCHotelCar : public MWBehaviour {
public:
    static constexpr float runningSmoke = 80, idleSmoke = 30; // particles a second
    static constexpr float wheelStep = 30;                    // degrees a wheel turns on its frame

    std::vector<Ref<MWSocket>> frontSeat; // the first is the driver's
    std::vector<Ref<MWSocket>> backSeat;
    Ref<Extensions::MWEDoor> door;
    std::vector<Ref<Engine::SpriteRenderer>> wheels;
    Ref<Extensions::MWEInstantiateParticleSystem> smokePart;
    bool isRunning = false;

    void StartCar();
    void StopCar();
    void ResetParticle();
    // Shuts the door with its sound; the front seats keep their colliders.
    void CloseDoor();

protected:
    void WhenStarted() override;

private:
    void HandleDoorOpen();
    void HandleDoorClose();
    void SetFrontSeats(bool on);
    void SetSmoke(float rate);
    std::string Tag() const;
    Routine YRunwheel();
};

} // namespace Mirrowen::Locations
