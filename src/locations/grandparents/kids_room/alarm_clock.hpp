// The kids room's alarm clock: a tap sets it ringing and shaking through its frames until the next tap stops it.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCGrandparentsClock : public MWBehaviour {
public:
    Ref<Engine::AudioClip> ring;

    bool IsOn() const { return isOn; }
    Ref<MWAudioController> Ring() const { return ac; }

protected:
    void WhenStarted() override;

private:
    void Tapped();

    Required<MWClickableObject> clickable{this};
    Required<Extensions::MWEObjectAnimation> anim{this};
    Ref<MWAudioController> ac;
    bool isOn = false;
};

} // namespace Mirrowen::Locations
