// A brochure: carried and put down like any paper, with no trick of its own.
#pragma once

#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEBrochure : public MWInteractive {};

} // namespace Mirrowen::Extensions
