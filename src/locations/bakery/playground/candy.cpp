/*
 * Destroys its object within the save call itself, once, and only if WhenStarted has run before.
 */
#include "locations/bakery/playground/candy.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCDestroyGameObjectBeforeSave::WhenSaving() {
    if (!listening)
        return;
    listening = false;
    Engine::DestroyImmediate(Owner());
}

MW_COMPONENT(MWCDestroyGameObjectBeforeSave, MWBehaviour);

} // namespace Mirrowen::Locations
