/*
 * Turns changes of the handle's count into one hiding, when it rises above zero, and one
 * restoring, when it is back at zero.
 */
#include "features/minigames/interface_hider.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(InterfaceHider, Engine::Behaviour, handle, interfaces);

void InterfaceHider::WhenStarted() {
    if (!handle)
        return;
    handle->Counter().CountChanged.Add<&InterfaceHider::CountChanged>(this);
    // The count may already be above zero, and no change would announce that.
    CountChanged();
}

void InterfaceHider::CountChanged() {
    const bool hide = handle && handle->Counter().RefCount() > 0;
    // A rise from 1 to 2 must not record again: the interfaces are hidden by then and would never
    // come back.
    if (hide == hiding_)
        return;
    hiding_ = hide;
    if (hide) {
        wasActive_.assign(interfaces.size(), false);
        for (std::size_t i = 0; i < interfaces.size(); ++i)
            if (interfaces[i]) {
                wasActive_[i] = interfaces[i]->ActiveSelf();
                interfaces[i]->SetActive(false);
            }
        return;
    }
    for (std::size_t i = 0; i < interfaces.size() && i < wasActive_.size(); ++i)
        if (interfaces[i] && wasActive_[i])
            interfaces[i]->SetActive(true);
}

} // namespace Mirrowen::Features
