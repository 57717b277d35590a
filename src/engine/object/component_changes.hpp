// Counts of components coming and going and of objects starting or stopping to take part, for what is worked out
// from the components objects hold.
#pragma once

#include <cstdint>

namespace Mirrowen::Engine {

// Grows whenever a component is added to an object or destroyed (alone or with its object), so that what is read
// from the components of a tree (which of them draw, which carry a behaviour of some kind) can be kept while it stands
// still.
std::uint64_t ComponentChangeCount();
void NoteComponentChange();
// Grows whenever an object comes to be active in its hierarchy or stops being so, or is to be destroyed: while it
// stands, every object's ActiveInHierarchy and IsDestroyPending read as they did.
std::uint64_t StandingChangeCount();
void NoteStandingChange();

} // namespace Mirrowen::Engine
