/*
 * Polls the load held by the scene load step once a frame, then permits its activation.
 */
#include "core/boot/activate_scene_boot_step.hpp"

#include <stdexcept>

#include "core/boot/load_scene_boot_step.hpp"

namespace Mirrowen::Core {

MW_COMPONENT(ActivateSceneBootStep, BootStepBase, _loadSceneBootStep);

Engine::Task<> ActivateSceneBootStep::RunAsync(BootRunner&) {
    return Wait(Engine::CancellationToken::WhenDestroyed(*this));
}

Engine::Task<> ActivateSceneBootStep::Wait(Engine::CancellationToken cancel) {
    if (!_loadSceneBootStep)
        throw std::runtime_error("the activation step has no scene load step");
    Engine::SceneLoad load = _loadSceneBootStep->SceneLoad();
    // The checks are asked again each frame, but no longer once progress reaches 0.9, since the
    // left side then ends the loop first.
    while (load.Progress() < 0.9f && !FuncExtensions::AllTrue(CanLoad))
        co_await Engine::NextFrame();
    (void)cancel;
    load.SetAllowActivation(true);
}

} // namespace Mirrowen::Core
