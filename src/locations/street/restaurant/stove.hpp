// The restaurant's stove. What is put on the hob cooks a moment later, and so does food put into a pot standing on
// it; a teapot steams while it stands there. While `isOff` is set the stove only wires what it is given.
#pragma once

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCStreetOven : public MWInteractive {
public:
    float cookDelay = 1;
    Core::RComponent rSocket; // the hob
    bool isOff = true;
    Ref<MWDraggableObject> dob; // the item last put on the hob
    Delegate OnOvenCooking;

    Ref<MWSocket> Hob() const { return rSocket.GetTarget<MWSocket>(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCStreetOven);
    void OnReceieved(Ref<MWDraggableObject> item);
    void OnRemoved(Ref<MWDraggableObject> item);
    void DraggableOnReceive();
    void HookHob(bool on);
    void Steam(const MWDraggableObject& item, bool on);
    Routine YCook(Ref<MWSocket> socket, float delay);
};

} // namespace Mirrowen::Locations
