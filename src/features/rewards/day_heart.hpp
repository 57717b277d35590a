// A heart in the world that pops and flies into the hearts bar: it shrinks, grows back, and flies to the bar's next
// slot, following it if the bar moves, and goes on arrival, or at once if the slot runs away from it.
#pragma once

#include "features/behaviour.hpp"

namespace Mirrowen::Features {

class MWEDayHeart : public MWBehaviour {
public:
    float animationSpeed = 4; // world units a second

    void SendToMenu();

protected:
    void WhenStarted() override { SendToMenu(); }

private:
    MW_REFLECTED(MWEDayHeart);
    Routine Fly();
    RoutineSlot flight;
};

} // namespace Mirrowen::Features
