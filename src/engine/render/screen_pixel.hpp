// The colour shown at one pixel of the screen, counted from its lower left: every enabled camera is drawn off screen
// as the frame shows it, into a target of that pixel alone, and the pixel read back. Transparent black outside the
// screen or without a drawing context. It goes through the whole view's drawing once, so it suits a tap, not every
// frame.
#pragma once

#include "engine/math/vec.hpp"

namespace Mirrowen::Engine {

Color ReadScreenPixel(int x, int y);

} // namespace Mirrowen::Engine
