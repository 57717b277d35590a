// What the farm's machines use up (an egg that hatched, a burnt log, food a chick ate, a thing the making machine
// took in) leaves the place that held it and goes back where it came from.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

void BackToPool(MWDraggableObject& thing, bool animate = true);

} // namespace Mirrowen::Locations
