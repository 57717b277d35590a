// The bedroom's fan: a tap sets it spinning with its hum, the next tap stops it.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCGrandparentsVentilator : public MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> states; // shown while running, shown while stopped
    Ref<Engine::AudioClip> loopSound;
    bool isOn = false;

    Ref<MWAudioController> Hum() const { return ac; }

protected:
    void WhenStarted() override;

private:
    void Tapped();

    Ref<Extensions::MWEObjectAnimation> anim;
    Required<MWClickableObject> clickable{this};
    Ref<MWAudioController> ac;
};

} // namespace Mirrowen::Locations
