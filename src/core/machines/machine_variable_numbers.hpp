// State-machine variables that hold an object saved in another tree find it again after a load by the number of its
// MWIdentifier: saving stores the number beside each such variable, and once every tree of a load is read this
// gives the queued variables their objects.
#pragma once

#include "core/objects/mw_identifier.hpp"

namespace Mirrowen::Core {

// Scene-object variables first, then object variables; each queued variable is assigned once, and variables whose
// number the table lacks stay empty.
void AssignMachineVariables(const SerializerContainers::IntDictionary<Ref<MWIdentifier>>& table);

} // namespace Mirrowen::Core
