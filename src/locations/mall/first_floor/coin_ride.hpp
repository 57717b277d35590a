// The coin ride: a doll put on its seat rides round in small circles for a while to its tune, and the free sign gives
// way to the occupied one. Taken off, the doll ends the ride. A save, a pause or the game going to the background
// puts the ride back at rest.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWCMallSoundManager;
}

namespace Mirrowen::Locations {

class MWCMallSlotMachine : public MWBehaviour {
public:
    Ref<MWSocket> socket;                              // the seat
    Ref<Engine::Transform> moveThis;                   // what rides
    float duration = 10;                               // seconds of a ride
    Vec2 defPos;                                       // where the riding part rests, locally
    Ref<Extensions::MWCMallSoundManager> soundManager; // the tune
    Ref<Engine::SpriteRenderer> empty, occupied;       // the signs
    bool ignoreDraggable = false;                      // the rider cannot be lifted off during a ride
    float angle = 0;                                   // radians
    float speed = 1.2566371f;                          // radians a second
    float radius = 5;                                  // how far the riding part moves each frame

    // A ride for that thing, the signs left as they are.
    void Play(Ref<MWDraggableObject> draggable);
    bool Riding() const { return ride.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenPaused(bool paused) override;
    void WhenFocused(bool focused) override;

private:
    MW_REFLECTED(MWCMallSlotMachine);
    void Seated(Ref<MWDraggableObject> draggable);
    void Left();
    void Reset();
    void StopRide();
    Routine Ride(Ref<MWDraggableObject> rider);
    Routine ResetSoon();

    RoutineSlot ride, settle;
    std::vector<Held> riderHeld;
};

} // namespace Mirrowen::Locations
