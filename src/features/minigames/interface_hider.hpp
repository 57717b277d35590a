// Hides a location's interface (its canvases) while anybody holds a handle on a shared counter, and gives each one
// back the state it had: a canvas that was hidden before stays hidden after.
#pragma once

#include <vector>

#include "core/handles/ref_counter.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Features {

class InterfaceHider : public Engine::Behaviour {
public:
    Ref<Core::ScriptableHandle> handle;
    std::vector<Ref<Engine::SceneObject>> interfaces;

    bool IsHiding() const { return hiding_; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(InterfaceHider);
    void CountChanged();
    bool hiding_ = false;
    std::vector<bool> wasActive_;
};

} // namespace Mirrowen::Features
