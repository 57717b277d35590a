// Marks a pickable flower, as a seed hole hands it out: the bed tells flowers from vegetables by it.
#pragma once

#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEFlowerItem : public MWInteractive {};

} // namespace Mirrowen::Extensions
