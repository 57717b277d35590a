/*
 * Plays the animator's "Close" once at the start, and does nothing on an object without an
 * animator.
 */
#include "locations/cinema/magic_studio/curtains.hpp"

#include "engine/animation/animator.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCCinemaCurtainFixer::WhenStarted() {
    if (Ref<Engine::Animator> animator = Get<Engine::Animator>())
        animator->Play("Close");
}

MW_COMPONENT(MWCCinemaCurtainFixer, Core::MWInteractive);

} // namespace Mirrowen::Locations
