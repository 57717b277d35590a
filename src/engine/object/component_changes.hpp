// A count of components coming and going, for what is worked out from the components objects hold.
#pragma once

#include <cstdint>

namespace Mirrowen::Engine {

// Grows whenever a component is added to an object or destroyed (alone or with its object), so that what is read
// from the components of a tree (which of them draw, which carry a behaviour of some kind) can be kept while it stands
// still.
std::uint64_t ComponentChangeCount();
void NoteComponentChange();

} // namespace Mirrowen::Engine
