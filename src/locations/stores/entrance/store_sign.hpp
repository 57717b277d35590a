// The baby store's hanging sign: a tap sets its board bobbing and tilting on its chains, the next brings it back
// still. It always starts still.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCStoresBabystoreSign : public MWBehaviour {
public:
    static constexpr float SwingTime = 0.2f, StillTime = 0.1f, Lift = 0.05f, Tilt = -30;

    bool IsOn() const { return isOn; }

protected:
    void WhenStarted() override;

private:
    void Tapped();

    Required<MWClickableObject> clickable{this};
    bool isOn = false;
};

} // namespace Mirrowen::Locations
