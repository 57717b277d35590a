// Raises the frame rate for the rest of the boot: it holds a handle on the shared frame-rate counter until the boot
// scene, and the step with it, is gone.
#include "core/boot/boot_step_base.hpp"
#include "core/handles/ref_counter.hpp"

namespace Mirrowen::Core {

class FramerateActivationBootStep : public BootStepBase {
public:
    Ref<ScriptableHandle> _increaseFramerate;

    Engine::Task<> RunAsync(BootRunner&) override {
        if (_increaseFramerate)
            _increaseFramerateHandle = _increaseFramerate->GetHandle();
        co_return;
    }

protected:
    void WhenDestroyed() override { _increaseFramerateHandle.Dispose(); }

private:
    MW_REFLECTED(FramerateActivationBootStep);
    RefCounter::Handle _increaseFramerateHandle;
};
MW_COMPONENT(FramerateActivationBootStep, BootStepBase, _increaseFramerate);

} // namespace Mirrowen::Core
