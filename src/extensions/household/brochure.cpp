/*
 * Registers the brochure without fields; MWInteractive supplies all its behaviour.
 */
#include "extensions/household/brochure.hpp"

namespace Mirrowen::Extensions {

MW_COMPONENT(MWEBrochure, MWInteractive);

} // namespace Mirrowen::Extensions
