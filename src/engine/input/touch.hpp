// A finger on the screen as the game sees it in one frame. Positions and movements are pixels with y up.
#pragma once

#include "engine/math/vec.hpp"

namespace Mirrowen::Engine {

// The numbers files store.
enum class TouchPhase : std::uint8_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Cancelled = 4 };

struct Touch {
    int fingerId = 0; // 0 and up, the lowest free when the finger went down
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;       // pixels, y up
    Vec2 deltaPosition;  // since the last frame
    float deltaTime = 0; // seconds since the finger's previous sample
    Vec2 rawPosition;    // where it went down
};

} // namespace Mirrowen::Engine
