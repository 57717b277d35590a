// The glowing coals of a barbecue grill: lit, they glow up one after another, each for a while, round and round;
// put out, they all fade away together. A coal's brightness is its alpha, which shows as full above 1, so a glow up
// shows during its first second and a fade away during its last.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations::Coals {

using Renderers = std::vector<Ref<Engine::SpriteRenderer>>;

// The whole life of a lit grill's coals, on the host's routines: coal 0 glows up, then every `speed` seconds the
// glowing one fades and the next glows up.
Routine Glow(Engine::Component& host, Renderers coals, float speed);
// Every coal fades away at once, over `speed` seconds.
void PutOut(Engine::Component& host, const Renderers& coals, float speed);
Routine FadeImage(Ref<Engine::SpriteRenderer> renderer, float speed, bool fadeAway);

} // namespace Mirrowen::Locations::Coals
