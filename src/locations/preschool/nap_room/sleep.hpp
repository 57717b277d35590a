// Sleeping and waking in the nap room: a child shuts her eyes and keeps them shut, or opens them and keeps them open.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECharacterController;
}

namespace Mirrowen::Locations::NapRoom {

void ShutEyes(Extensions::MWECharacterController& child);
void OpenEyes(Extensions::MWECharacterController& child);
// Shut eyes and the snore.
void SendToSleep(Extensions::MWECharacterController& child);
// Open eyes, and the snore stopped.
void WakeUp(Extensions::MWECharacterController& child);
// The first child lying in a bed, or none.
Ref<Extensions::MWECharacterController> ChildIn(const MWSocket& bed);

} // namespace Mirrowen::Locations::NapRoom
