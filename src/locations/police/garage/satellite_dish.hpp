// The satellite dish on the garage's wall: a tap whirrs and sets it turning, and it keeps turning as long as the
// whirr lasts, stopping at the next end of its turn after the whirr has ended.
#pragma once

#include "engine/object/component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCPoliceSatellite : public Engine::Behaviour {
public:
    // Found at start.
    Ref<Extensions::MWEClickObjectAnimation> anim;
    Ref<MWClickableObject> clickable;
    Ref<MWAudioController> controller; // the pooled controller the press sound plays on

    void Clickable_OnPointerDown();
    void Anim_onStartAnimReached() { StopUnlessSounding(); }
    void Anim_onEndAnimReached() { StopUnlessSounding(); }

protected:
    void WhenStarted() override;

private:
    void StopUnlessSounding();
};

} // namespace Mirrowen::Locations
