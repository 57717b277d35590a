// The store's ceiling fan: a tap sets its blades turning with a click and a steady whirr, the next tap stops them
// on their first frame with another click.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCBeachFan : public MWBehaviour {
public:
    Ref<Engine::AudioClip> turnOnOffSound, spinningSound;

    bool Turning() const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBeachFan);
    void HandleOnPointerUp();

    Required<MWClickableObject> clickable{this};
    Required<Extensions::MWEObjectAnimation> anim{this}; // the blades
    Ref<MWAudioController> loopController, onController, offController;
};

} // namespace Mirrowen::Locations
