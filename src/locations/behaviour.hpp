// What every behaviour of a location uses: the behaviour kit's names, and the extensions it builds on.
#pragma once

#include "extensions/behaviour.hpp"

namespace Mirrowen::Locations {

using namespace BehaviourKit;

} // namespace Mirrowen::Locations
