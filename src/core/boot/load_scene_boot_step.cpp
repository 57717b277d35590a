#include "core/boot/load_scene_boot_step.hpp"

#include <stdexcept>

namespace Mirrowen::Core {

MW_COMPONENT(LoadSceneBootStep, BootStepBase, SceneToLoad);

Engine::Task<> LoadSceneBootStep::RunAsync(BootRunner&) {
    Engine::SceneLoader* loader = Engine::SceneLoader::Current();
    if (!loader)
        throw std::runtime_error("there is no scene loader to load " + SceneToLoad);
    _sceneLoad = loader->Load(SceneToLoad, Engine::LoadMode::Single, false);
    _started = true;
    co_return;
}

} // namespace Mirrowen::Core
