// A bed of the rest room: a doll laid on it closes her eyes a moment later and snores; taken off, she opens them.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFireStationBlinkWhenSleep : public MWBehaviour {
protected:
    void WhenStarted() override { binding.Restart(this, Bind()); }

private:
    MW_REFLECTED(MWCFireStationBlinkWhenSleep);
    Routine Bind();
    Routine Sleep(Ref<Extensions::MWECharacterController> character);
    void SleepSocket_OnReceivedObject(Ref<MWDraggableObject> object);
    void SleepSocket_OnRemovedObject(Ref<MWDraggableObject> object);

    Ref<MWSocket> sleepSocket;
    Ref<MWDraggableObject> fallingAsleep; // the one whose eyes are about to close
    RoutineSlot binding, sleep;
};

} // namespace Mirrowen::Locations
