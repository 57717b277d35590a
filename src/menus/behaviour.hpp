// What every behaviour of the menus uses: the behaviour kit's names.
#pragma once

#include "core/behaviour_kit.hpp"

namespace Mirrowen::Menus {

using namespace BehaviourKit;

} // namespace Mirrowen::Menus
