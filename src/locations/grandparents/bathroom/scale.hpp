// The bathroom scale: whatever stands on it sends the needle to a new weight; stepping off brings it back to 0.
#pragma once

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBathroomScale : public MWBehaviour {
public:
    static constexpr float Lightest = -30, Heaviest = 50;

    Core::RComponent rRotateThis; // the needle's transform

protected:
    void WhenStarted() override;

private:
    Routine StartUp();
    void Weigh();
    void Empty();

    Ref<Engine::Transform> rotateThis;
    Required<MWSocket> sock{this};
    RoutineSlot starting;
};

} // namespace Mirrowen::Locations
