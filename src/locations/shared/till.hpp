// What a shop's till does at a tap: shut, it counts the taps and opens at the last one needed; open, it shuts. The
// till's own class plays its sounds and puts out what it gives.
#pragma once

#include <string>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

enum class TillTap { Counted, Opened, Closed };

TillTap TapTill(bool& isOpen, int& numberTimesClicked, int clickTimeNeeded);

// The till's animator goes to the state of that name; nothing without an animator.
void ShowTill(MWBehaviour& till, const std::string& state);

} // namespace Mirrowen::Locations
