/*
 * Collects the boot steps into a sorted list when the runner starts, then awaits them in turn from
 * a single coroutine whose task the runner keeps. The list is fixed before the first step runs, so
 * steps that appear later are not picked up.
 */
#include "core/boot/boot_runner.hpp"

#include <algorithm>
#include <chrono>

#include "core/boot/boot_step_base.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/type_info.hpp"

namespace Mirrowen::Core {

MW_REGISTER(BootStepBase, Engine::Behaviour){MW_FIELDS(BootStepBase, _order)} MW_COMPONENT(BootRunner, MWBehaviour);

void BootRunner::WhenStarted() {
    _run = RunSteps(Engine::CancellationToken::WhenDestroyed(*this));
}

Engine::Task<> BootRunner::RunSteps(Engine::CancellationToken cancel) {
    std::vector<Ref<BootStepBase>> steps;
    // Activity is tested only here: a step switched off by an earlier one still runs.
    for (Ref<BootStepBase>& step : MWUtilities::FindAllComponentsOfType<BootStepBase>())
        if (step->Owner().ActiveInHierarchy())
            steps.push_back(step);
    std::stable_sort(steps.begin(), steps.end(),
                     [](const Ref<BootStepBase>& a, const Ref<BootStepBase>& b) { return a->Order() < b->Order(); });
    for (const Ref<BootStepBase>& step : steps) {
        // Tested between steps only; a step already running has to watch for its own end.
        if (cancel.IsCancelled())
            co_return;
        if (!step)
            continue;
        // Built before the await, because the step may be gone by the time the closing log line
        // needs its name.
        const std::string name = step->Owner().Name() + " (" + std::string(step->Type().FullName()) + ")";
        Engine::LogDebug("Running step {0}", name);
        const auto started = std::chrono::steady_clock::now();
        co_await step->RunAsync(*this);
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        Engine::LogDebug("Running step {0} took {1} miliseconds", name, took.count());
    }
}

} // namespace Mirrowen::Core
