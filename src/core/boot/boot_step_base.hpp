// One step of the start-up: a component of the boot scene with its place in the run. The boot runner awaits the
// steps one after the other, in ascending order.
#pragma once

#include "engine/object/component.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/task.hpp"

namespace Mirrowen::Core {

using Engine::Ref;

class BootRunner;

class BootStepBase : public Engine::Behaviour {
public:
    int _order = 0; // set in the scene

    virtual int Order() const { return _order; }
    // Finishes when the step is done; a failure or a cancellation stops the boot there.
    virtual Engine::Task<> RunAsync(BootRunner& runner) = 0;

private:
    MW_REFLECTED(BootStepBase);
};

} // namespace Mirrowen::Core
