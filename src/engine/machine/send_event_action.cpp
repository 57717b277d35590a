/*
 * Sends an event to its own machine or to `target`, on entry or from Frame once `delay` has
 * passed.
 */
#include "engine/machine/actions.hpp"
#include "engine/machine/machine_check.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Engine {

MW_COMPONENT(SendEventAction, MachineAction, event, target, delay);

void SendEventAction::Send() {
    // Must come before the send: the event is handled inside the call, which may already leave
    // this state.
    Finish();
    if (target.IsEmpty())
        SendEvent(event);
    else if (StateMachine* m = target.Get())
        m->SendEvent(event);
}

void SendEventAction::Enter() {
    startedAt_ = Now().time;
    if (delay <= 0)
        Send();
}

void SendEventAction::Frame() {
    // The small allowance keeps rounding from costing a frame: for a delay of 0.3, an elapsed
    // 0.2999995 is enough.
    if (Now().time - startedAt_ >= delay - 1e-6)
        Send();
}

void SendEventAction::Check(const StateMachine& m, std::vector<MachineProblem>& problems) const {
    const StateMachine* to = target.IsEmpty() ? &m : target.Get();
    if (to)
        CheckEvent(*to, this, "event", event, problems);
}

} // namespace Mirrowen::Engine
