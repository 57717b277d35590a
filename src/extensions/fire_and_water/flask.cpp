#include "extensions/fire_and_water/flask.hpp"

namespace Mirrowen::Extensions {

MW_COMPONENT(MWEFlask, Core::MWBehaviour, particleColour);

} // namespace Mirrowen::Extensions
