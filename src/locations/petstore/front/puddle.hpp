// The puddles under the front's hydrants: a fade of a puddle's picture, its alpha alone.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations::PuddleFade {

void SetAlpha(const Ref<Engine::SpriteRenderer>& puddle, float alpha);
// Rises from nothing over 2 s; the last frame's alpha stays, short of 1 by a frame's worth.
Routine In(Ref<Engine::SpriteRenderer> puddle);

} // namespace Mirrowen::Locations::PuddleFade
