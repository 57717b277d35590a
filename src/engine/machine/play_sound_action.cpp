/*
 * Calls the operation named "Play" on the source component, found by reflection, so the
 * component's class does not matter.
 */
#include "engine/log/log.hpp"
#include "engine/machine/actions.hpp"
#include "engine/machine/machine_check.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

MW_COMPONENT(PlaySoundAction, MachineAction, source);

namespace {
const OperationInfo* PlayOf(const Component& c) {
    return c.Type().FindOperation("Play");
}
} // namespace

void PlaySoundAction::Enter() {
    // Comes first so that a missing source or operation still leaves the action finished.
    Finish();
    Component* c = source.Get();
    if (!c)
        return;
    const OperationInfo* op = PlayOf(*c);
    // The invoke below passes no argument, so an operation that expects one is refused.
    if (!op || op->argument) {
        LogWarning("{}: {} has no \"Play\" to call", Describe(this), Describe(c));
        return;
    }
    Guarded(c, "Play", [&] { op->invoke(op->declaringType->Cast(c), nullptr); });
}

void PlaySoundAction::Check(const StateMachine&, std::vector<MachineProblem>& problems) const {
    // An empty source is not reported.
    if (const Component* c = source.Get(); c && (!PlayOf(*c) || PlayOf(*c)->argument))
        Report(problems, "source", c->Type().Name() + " has no operation \"Play\" without an argument");
}

} // namespace Mirrowen::Engine
