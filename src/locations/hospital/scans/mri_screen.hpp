// The MRI's result screen, on the scanner bed's socket: taking the patient out hides every result and shows the
// screen's "off" picture. What the screen shows while a patient is scanned is the bed machine's to switch on.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHospitalMRITest : public Engine::Behaviour {
public:
    Core::RGameObject image;   // the result pictures, below one group
    Core::RGameObject imageOn; // the screen lit
    Core::RGameObject imageOff;

    bool IsSetUp() const { return static_cast<bool>(socket); }

protected:
    void WhenStarted() override { setup.Restart(this, SetUp()); }

private:
    Routine SetUp();
    void SetImage(bool enable);
    void HandleRemove() { SetImage(false); }

    Ref<MWSocket> socket;
    RoutineSlot setup;
};

} // namespace Mirrowen::Locations
