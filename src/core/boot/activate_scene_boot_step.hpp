// Lets the game scene activate as soon as its load has reached 0.9, or every readiness check holds (no check at all
// holds). The game scene then activates when its load has finished, and replaces the boot scene.
#pragma once

#include "core/boot/boot_step_base.hpp"
#include "core/values/safe_invoke.hpp"

namespace Mirrowen::Core {

class LoadSceneBootStep;

class ActivateSceneBootStep : public BootStepBase {
public:
    Ref<LoadSceneBootStep> _loadSceneBootStep;
    // Readiness checks; other steps add theirs before this one runs, and each is known by its owner.
    Multicast<bool()> CanLoad;

    Engine::Task<> RunAsync(BootRunner& runner) override;

private:
    MW_REFLECTED(ActivateSceneBootStep);
    Engine::Task<> Wait(Engine::CancellationToken cancel);
};

} // namespace Mirrowen::Core
