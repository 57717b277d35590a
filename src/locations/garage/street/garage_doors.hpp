// The doors of the workshop and the car wash, which the entrance buttons and the tow truck open as a car comes.
#pragma once

#include "core/objects/r_component.hpp"

namespace Mirrowen::Locations {

// Plays a door's animation, with its twins, unless it already shows its last frame: a shut door opens, an open one
// stays open.
void OpenGarageDoor(const Core::RComponent& door);

} // namespace Mirrowen::Locations
