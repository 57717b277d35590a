// The program is closing: set once, by whoever closes first (the game after its last save, the worker pool before it
// joins its threads at exit), and read on any thread. Work that waits on the outside (a transfer) ends at once when
// it is set, so that no exit waits on a host.
#pragma once

namespace Mirrowen::Engine {

void BeginClosing();
bool IsClosing();

} // namespace Mirrowen::Engine
