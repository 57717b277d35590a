/*
 * Registers the cup component with its one field, brushColor.
 */
#include "extensions/cleaning/palette_cup.hpp"

namespace Mirrowen::Extensions {

MW_COMPONENT(MWEBrushColor, MWBehaviour, brushColor);

} // namespace Mirrowen::Extensions
