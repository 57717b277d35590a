// The lights over the gate to the hall: a tap sets them running along the gate, the next puts them out.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
}

namespace Mirrowen::Locations {

class MWCCinemaGateLights : public Core::MWInteractive {
public:
    bool isOn = false;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    void Show();

    Ref<Engine::Animator> animator;
};

} // namespace Mirrowen::Locations
