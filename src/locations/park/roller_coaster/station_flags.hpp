// The flags on the station roof wave only while the train runs: the ride's clip switches their animators on and off.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCBrisko1AnimatorActivator : public MWBehaviour {
public:
    std::vector<Ref<Engine::Animator>> animators;

    void SetAnimatorsEnabled(bool value);
    void EnableAnimators() { SetAnimatorsEnabled(true); }
    void DisableAnimators() { SetAnimatorsEnabled(false); }
};

} // namespace Mirrowen::Locations
