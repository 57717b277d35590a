// What every behaviour of the features uses: the behaviour kit's names.
#pragma once

#include "core/behaviour_kit.hpp"

namespace Mirrowen::Features {

using namespace BehaviourKit;

} // namespace Mirrowen::Features
