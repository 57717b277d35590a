// A touch as the interface takes it: the finger, its phase, and where it is in pixels with y up.
#pragma once

#include "engine/math/vec.hpp"

namespace Mirrowen::Engine {

struct InterfaceTouch {
    enum class Phase : std::uint8_t { Began, Moved, Stationary, Ended, Cancelled };
    int fingerId = 0; // -1: the mouse pointer
    Phase phase = Phase::Began;
    Vec2 position;
};

} // namespace Mirrowen::Engine
