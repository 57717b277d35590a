// What every behaviour of the features layer uses: the behaviour kit's names.
#pragma once

#include "core/behaviour_kit.hpp"

namespace Mirrowen::Features {

using namespace BehaviourKit;

} // namespace Mirrowen::Features

namespace Mirrowen::Ads {

using namespace BehaviourKit;

} // namespace Mirrowen::Ads
