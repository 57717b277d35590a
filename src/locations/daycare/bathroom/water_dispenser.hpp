// The water dispenser: a tap on its button lets the water run, the next stops it.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDaycareWatherDispenser : public MWBehaviour {
public:
    Ref<Engine::SceneObject> water;

protected:
    void WhenStarted() override;

private:
    void HandleTap();

    Required<MWClickableObject> clickabkle{this};
    bool isOn = true;
};

} // namespace Mirrowen::Locations
