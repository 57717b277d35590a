// What a car called to a stop does on the way, for every location's car that a button calls and sends off: it drives
// along world x at a share of the way a second, a frame at a time, and the call light blinks between its two looks
// while the car waits to be called.
#pragma once

#include "engine/math/random.hpp"
#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

// Moves the thing from x `from` to x `to`, `share` of the way a second; it ends on the frame after it arrives.
Routine DriveAlongX(Ref<MWBehaviour> car, float from, float to, float share);

// Where a called car goes, as offsets from its stop's x: where it waits out of view and an arrival starts, where it
// stops, and where a departure ends.
struct CalledCarTrip {
    float stopX = 0, waits = 0, stops = 0, leaves = 0;
    float speed = 0; // share of the way a second
};
// What a car sent off in a hurry, one time in two, adds to its speed.
inline constexpr float calledCarHurry = 0.15f;

// One trip of a called car: an arrival, its exhaust cleared first, or a departure with its engine started; the
// engine stops where the trip ends.
template <class Car>
Routine DriveCalledCar(Ref<Car> car, bool arriving, CalledCarTrip trip) {
    float extra = 0, from = trip.stopX + trip.stops, to = trip.stopX + trip.stops;
    if (arriving) {
        if (car)
            car->ResetParticle();
        from = trip.stopX + trip.waits;
    } else {
        if (car)
            car->StartCar();
        extra = Engine::GameRandom().Range(0, 2) == 1 ? calledCarHurry : 0.f;
        to = trip.stopX + trip.leaves;
    }
    co_await DriveAlongX(Ref<MWBehaviour>(car), from, to, trip.speed + extra);
    if (car)
        car->StopCar();
}
// Shows `first`, then `second`, `seconds` each, round and round while `on` holds; it ends at the first change of
// look at which `on` is clear. `on` belongs to the routine's host, which ends the routine before it goes.
Routine BlinkWhile(const bool& on, Ref<Engine::SpriteRenderer> light, Ref<Engine::Sprite> first,
                   Ref<Engine::Sprite> second, float seconds);

} // namespace Mirrowen::Locations
