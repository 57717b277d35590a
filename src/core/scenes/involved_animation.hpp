// One animation of an overlay scene's opening choreography, implemented by the scene's own code. It can play in
// full or in a short form; the phases manager picks which and waits for the returned task.
#pragma once

#include "engine/object/component.hpp"
#include "engine/time/task.hpp"

namespace Mirrowen::Core {

class InvolvedAnimation : public Engine::Behaviour {
public:
    bool alwaysAnimate = false; // plays in full even when the opening is skipped or the device is low-end

    // Each completes when its form of the animation has finished, and fails with it.
    virtual Engine::Task<> StartAnimation() = 0;
    virtual Engine::Task<> StartMinimalAnimation() = 0;
};

} // namespace Mirrowen::Core
