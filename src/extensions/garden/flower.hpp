// Marks a pickable flower, as a seed hole hands it out: the bed tells flowers from vegetables by it.
#pragma once

#include "core/clicking/mw_interactive.hpp"

namespace Mirrowen::Extensions {

class MWEFlowerItem : public Core::MWInteractive {};

} // namespace Mirrowen::Extensions
