// The colour shown at one pixel of the screen, counted from its lower left: every enabled camera is drawn off screen
// at the screen's size, as the frame shows it, and that pixel read back. Transparent black outside the screen or
// without a drawing context. It draws the whole view once, so it suits a tap, not every frame.
#pragma once

#include "engine/math/vec.hpp"

namespace Mirrowen::Engine {

Color ReadScreenPixel(int x, int y);

} // namespace Mirrowen::Engine
