// The park's picture that grows and shrinks by turns: each accepted tap turns the way round, taps within `cooldown`
// seconds of an accepted one are ignored, what a second socket receives counts as a tap, and every load shows it
// small again.
#pragma once

#include "core/objects/r_component.hpp"
#include "locations/shared/grows_when_tapped.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1OnClickScale : public MWCHomeOnClickScale {
public:
    float cooldown = 0;
    Core::RComponent additionalRSocket; // an MWSocket
    bool socketIsActive = true;
    float unlockTime = 0; // game time from which the next tap is taken

    void Scale() override;

protected:
    void WhenStarted() override { AfterLoad(); }
    void WhenLoaded() override { AfterLoad(); }
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    void AfterLoad();
    void HandleSocketReceived(Ref<MWDraggableObject> object);
};

} // namespace Mirrowen::Locations
