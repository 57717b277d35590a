/*
 * Adds an overlay to the shared list on creation; on destruction drops it, along with references
 * that have gone empty.
 */
#include "core/interface/mw_user_interface.hpp"

#include <algorithm>

#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

MW_REGISTER(MWUserInterface, MWBehaviour) {}

void MWUserInterface::WhenCreated() {
    interfaces.emplace_back(this);
}

void MWUserInterface::WhenDestroyed() {
    std::erase_if(interfaces, [this](const Ref<MWUserInterface>& i) { return !i || i.Get() == this; });
}

} // namespace Mirrowen::Core
