// The desk chair: a doll sat on it keeps her left hand on the keyboard, so it takes nothing until she gets up. She
// may hold things again while she waits on the shelf, and not once she is back on the chair.
#pragma once

#include "engine/physics/hold.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBakeryDisableHand : public MWResponse {
public:
    bool HandHeld() const { return hand.Holding(); }

protected:
    void OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) override;
    void OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) override;

private:
    MW_REFLECTED(MWCBakeryDisableHand);
    void OffScreen(Ref<MWBehaviour> sender);
    void BackOnScreen(Ref<MWBehaviour> sender);
    void HoldHand(Extensions::MWECharacterController& doll);

    Engine::Held hand;
};

} // namespace Mirrowen::Locations
