/*
 * Finishes and sends doneEvent once the given seconds have passed since its state was entered.
 */
#include "engine/machine/actions.hpp"
#include "engine/machine/machine_check.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Engine {

MW_COMPONENT(WaitAction, MachineAction, seconds, unscaled, doneEvent);

void WaitAction::Enter() {
    startedAt_ = unscaled ? Now().unscaledTime : Now().time;
    startFrame_ = FrameCount();
}

void WaitAction::Frame() {
    const double now = unscaled ? Now().unscaledTime : Now().time;
    // The entry frame does not count, so even 0 seconds waits for a later frame. The small margin
    // absorbs rounding: 0.9999995 passes for 1.
    if (FrameCount() == startFrame_ || now - startedAt_ < seconds - 1e-6)
        return;
    Finish();
    SendEvent(doneEvent);
}

void WaitAction::Check(const StateMachine& m, std::vector<MachineProblem>& problems) const {
    CheckEvent(m, this, "doneEvent", doneEvent, problems);
}

} // namespace Mirrowen::Engine
