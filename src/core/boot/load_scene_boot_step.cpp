/*
 * Turns the build index into a scene name, starts the load and finishes without waiting for it;
 * both failures throw before any member has changed.
 */
#include "core/boot/load_scene_boot_step.hpp"

#include <stdexcept>
#include <string>

#include "core/scenes/build_scenes.hpp"

namespace Mirrowen::Core {

MW_COMPONENT(LoadSceneBootStep, BootStepBase, SceneIndexToLoad);

Engine::Task<> LoadSceneBootStep::RunAsync(BootRunner&) {
    const std::string scene = BuildScenes::At(SceneIndexToLoad);
    if (scene.empty())
        throw std::runtime_error("the build has no scene at index " + std::to_string(SceneIndexToLoad));
    Engine::SceneLoader* loader = Engine::SceneLoader::Current();
    if (!loader)
        throw std::runtime_error("there is no scene loader to load " + scene);
    _sceneLoad = loader->Load(scene, Engine::LoadMode::Single, false);
    // Set last, so HasStarted turns true only once _sceneLoad has been assigned.
    _started = true;
    co_return;
}

} // namespace Mirrowen::Core
