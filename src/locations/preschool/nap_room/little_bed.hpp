// A little bed of the nap room. A child laid in drops her hat, shuts her eyes a moment later and snores; taken out,
// she opens them. The two halves sit on the bed's socket, each on its own.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

// Sends the child it receives to sleep, and wakes the one taken out.
class MWCPreschoolBedFixer : public MWBehaviour {
protected:
    void WhenStarted() override { binding.Restart(this, Bind()); }

private:
    MW_REFLECTED(MWCPreschoolBedFixer);
    Routine Bind();
    Routine Sleep(Ref<Extensions::MWECharacterController> character);
    void Socket_OnReceivedObject(Ref<MWDraggableObject> object);
    void Socket_OnRemovedObject(Ref<MWDraggableObject> object);

    Ref<MWSocket> socket;
    RoutineSlot binding;
};

// Nobody sleeps in a hat: a child the bed receives drops it.
class MWCPreschoolDiscardHatWhenSleeping : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCPreschoolDiscardHatWhenSleeping);
    void HandleDraggableReceived(Ref<MWDraggableObject> object);

    Ref<MWSocket> socket;
};

} // namespace Mirrowen::Locations
