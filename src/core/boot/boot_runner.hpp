// The driver of the boot scene: once started, it gathers every active boot step of the loaded scenes and awaits them
// one after the other, ascending by order (equal orders in no particular order). A step destroyed before its turn is
// skipped; a step that fails or is cancelled stops the boot. The runner dies with the boot scene when the game scene
// replaces it, and the steps not yet run with it.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "engine/time/task.hpp"

namespace Mirrowen::Core {

class BootRunner : public MWBehaviour {
public:
    // The run started with the runner; done once the last step has finished, or the first failed.
    const Engine::Task<>& Run() const { return _run; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(BootRunner);
    Engine::Task<> RunSteps(Engine::CancellationToken cancel);
    Engine::Task<> _run;
};

} // namespace Mirrowen::Core
