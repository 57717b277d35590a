// Starts loading the game scene in place of the boot scene, with its activation held back; the later steps read
// its progress and one of them lets it activate.
#pragma once

#include "core/boot/boot_step_base.hpp"
#include "engine/scene/scene_loader.hpp"

namespace Mirrowen::Core {

class LoadSceneBootStep : public BootStepBase {
public:
    int SceneIndexToLoad = 1; // in the build's scenes: the game scene

    // The running load; empty before the step has run. Progress stops at 0.9 while activation is held back.
    Engine::SceneLoad& SceneLoad() { return _sceneLoad; }
    bool HasStarted() const { return _started; }

    Engine::Task<> RunAsync(BootRunner& runner) override;

private:
    MW_REFLECTED(LoadSceneBootStep);
    Engine::SceneLoad _sceneLoad;
    bool _started = false;
};

} // namespace Mirrowen::Core
