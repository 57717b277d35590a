// What a car called to a stop does on the way, for every location's car that a button calls and sends off: it drives
// along world x at a share of the way a second, a frame at a time, and the call light blinks between its two looks
// while the car waits to be called.
#pragma once

#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

// Moves the thing from x `from` to x `to`, `share` of the way a second; it ends on the frame after it arrives.
Routine DriveAlongX(Ref<MWBehaviour> car, float from, float to, float share);
// Shows `first`, then `second`, `seconds` each, round and round while `on` holds; it ends at the first change of
// look at which `on` is clear. `on` belongs to the routine's host, which ends the routine before it goes.
Routine BlinkWhile(const bool& on, Ref<Engine::SpriteRenderer> light, Ref<Engine::Sprite> first,
                   Ref<Engine::Sprite> second, float seconds);

} // namespace Mirrowen::Locations
