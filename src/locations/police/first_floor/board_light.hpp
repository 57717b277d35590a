// The lamp over the notice board: carrying something over the board, or under the lamp, lights it for 4 s.
#pragma once

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCPoliceBoardLight : public MWBehaviour {
public:
    static constexpr float LIT_FOR = 4;

    Core::RComponent socketBoard; // the notice board's socket

    void DraggableEnter();
    void StopAnimation();

protected:
    void WhenStarted() override;

private:
    Ref<Extensions::MWEClickObjectAnimation> anim;
    Ref<MWSocket> socket;
};

} // namespace Mirrowen::Locations
