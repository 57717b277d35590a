// A place where a doll that holds another doll in a hand lets go of it.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECharacterController;
}

namespace Mirrowen::Locations {

// A doll received here drops from each hand whatever the hand holds when the first thing in it is a doll.
class MWCDiscardCharacterFromCharacter : public Core::MWResponse {
protected:
    void OnReceivedObject(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> object) override;

private:
    Ref<Extensions::MWECharacterController> character; // the one last received
};

} // namespace Mirrowen::Locations
