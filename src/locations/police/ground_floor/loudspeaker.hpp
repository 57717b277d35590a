// The loudspeaker on the front office's wall: a tap switches its announcement music on and its cone throbbing, the
// next tap both off. Switched on when the room was saved, it plays again after a restart, its cone still until it is
// tapped off and on.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCPoliceSpeaker : public MWBehaviour {
public:
    Ref<Engine::AudioClip> sound;
    bool isOn = false;
    // Found at start.
    Ref<MWClickableObject> clickable;
    Ref<Extensions::MWEObjectAnimation> anim;
    Ref<MWAudioController> ac;

    void SpeakerClicked();

protected:
    void WhenStarted() override;
};

} // namespace Mirrowen::Locations
