// Between the frame's lists and the engine's own bodies of the per-frame hooks.
#pragma once

namespace Mirrowen::Engine {

class Behaviour;

namespace Detail {
// The behaviour the engine's own body of each per-frame hook (frame, late, physics step) last ran for: set there, so
// that the list that called it takes that behaviour off without a look at its class.
inline Behaviour* idleCall[3] = {};
} // namespace Detail

} // namespace Mirrowen::Engine
