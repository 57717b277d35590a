// Draws a test can script. The world's generator hands out the queued values first, one a draw, whatever the
// draw's kind, and draws for itself again once the queue is empty:
//
//   Engine::ScriptDraws({0.5, 2, 7});   // a Value() of 0.5, then Range(0, 4) gives 2, then Range(1, 23) gives 7
//
// Each value must lie in the range of the draw that takes it, as that draw could have given it: an integer draw
// takes a whole number in its own range (the top excluded), a real draw any number in its own (the top included).
// A value that does not fit is a fault of the test: the draw throws std::logic_error, which the engine's guards log.
// The queue belongs to the world and goes with it.
#pragma once

#include <cstddef>
#include <initializer_list>

namespace Mirrowen::Engine {

// Queues values after those already queued.
void ScriptDraws(std::initializer_list<double> values);
// How many queued values no draw has taken yet.
std::size_t ScriptedDrawsLeft();

} // namespace Mirrowen::Engine
