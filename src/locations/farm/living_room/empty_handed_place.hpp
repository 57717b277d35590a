// A place in the living room where a doll's hands are emptied: what she holds falls, and nothing can be put into her
// hands while she is on it, or until she is parked on the shelf.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECharacterController;
}

namespace Mirrowen::Locations {

class MWCDiscardItemFromCharacter : public MWResponse {
public:
    Ref<Extensions::MWECharacterController> character; // the last doll received

protected:
    void OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) override;
    void OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) override;

private:
    void Character_OnBecameInVisible();

    std::vector<Held> hands; // the doll's hand places, shut while she is here
};

} // namespace Mirrowen::Locations
