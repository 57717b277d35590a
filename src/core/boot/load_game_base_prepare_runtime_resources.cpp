// Opens the runtime resource bundle before the game scene activates, through the provider attached to the boot
// scene. Whatever goes wrong leaves the game without those pictures, never without a boot.
#include "core/boot/boot_runner.hpp"
#include "core/boot/boot_step_base.hpp"
#include "core/resources/runtime_resources.hpp"
#include "core/scenes/scene_meta_behaviour.hpp"
#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"

namespace Mirrowen::Core {

class LoadGameBasePrepareRuntimeResources : public BootStepBase {
public:
    Engine::Task<> RunAsync(BootRunner& runner) override {
        return Prepare(Ref<BootRunner>(&runner), Engine::CancellationToken::WhenDestroyed(*this));
    }

private:
    // Static, so the coroutine uses no member of the step after a wait; what it needs comes in as
    // parameters.
    static Engine::Task<> Prepare(Ref<BootRunner> runner, Engine::CancellationToken cancel) {
        (void)cancel;
        // A loader that is already installed is kept, so running the step again neither asks the
        // provider nor replaces it.
        if (RuntimeResourceBase::ResourceLoader() || !runner)
            co_return;
        IResourceLoaderProvider* provider = nullptr;
        if (!SceneMetaBehaviourExtensions::TryGetAttachedSceneObject(runner->Owner(), provider)) {
            // Outside the editor a missing provider is logged, in the editor it passes silently.
            // Either way the task ends normally and the boot goes on without a loader.
            if (!Engine::App::IsEditor())
                Engine::LogError("There is no IResourceLoaderProvider");
            co_return;
        }
        Engine::LogInfo("{0} getting {1}.", dynamic_cast<Engine::Object*>(provider)->Name(), "IResourceLoader");
        std::shared_ptr<IResourceLoader> loader = co_await provider->GetResourceLoaderAsync();
        // The provider can finish its task without a loader. That counts as a logged failure, not
        // an exception, so the steps after this one still get their turn.
        if (!loader) {
            Engine::LogError("{0} returned null {1}.", dynamic_cast<Engine::Object*>(provider)->Name(),
                             "IResourceLoader");
            co_return;
        }
        // Reached only with a loader that is not null, so a filled slot means the resources can be
        // asked for.
        RuntimeResourceBase::ResourceLoader() = std::move(loader);
    }
    MW_REFLECTED(LoadGameBasePrepareRuntimeResources);
};
MW_COMPONENT(LoadGameBasePrepareRuntimeResources, BootStepBase);

} // namespace Mirrowen::Core
