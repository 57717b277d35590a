// The console's side of the log. Its lines are written by a thread of their own, never within the call that logs
// them, so that no frame waits for a terminal, a file or a pipe nobody reads.
#pragma once

#include <chrono>

namespace Mirrowen::Engine {

// Waits until the lines logged so far are written, or the time runs out (false). The end of the program waits for
// them too, for a couple of seconds at most.
bool WaitForLogWritten(std::chrono::milliseconds most);

} // namespace Mirrowen::Engine
