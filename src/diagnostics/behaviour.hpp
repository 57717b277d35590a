// What every panel of the diagnostics overlay uses: the behaviour kit's names.
#pragma once

#include "core/behaviour_kit.hpp"

namespace Mirrowen::Diagnostics {

using namespace BehaviourKit;

} // namespace Mirrowen::Diagnostics
