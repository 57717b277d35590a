// One live particle, as the simulation keeps it and the renderer reads it.
#pragma once

#include <cstdint>

#include "engine/math/vec.hpp"

namespace Mirrowen::Engine {

struct Particle {
    Vec3 position;      // in the system's space: its object's local space, or the world
    Vec3 velocity;      // units a second
    float rotation = 0; // degrees
    float size = 1;     // units
    Color color = Color::White();
    float startLifetime = 1;     // seconds
    float remainingLifetime = 1; // seconds; at 0 or below the particle dies on the next step
    std::uint32_t randomSeed = 0;
};

} // namespace Mirrowen::Engine
