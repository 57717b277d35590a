// The crab army: a tap sends the crabs marching out of their hole and back, a drum roll as they set off and a pop as
// they come home. A tap while they march does nothing.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCCrabArmy : public MWBehaviour {
public:
    static constexpr const char* MARCH = "click";

    Ref<Engine::AudioClip> startSound, returnSound;

    // The march's own event, as the crabs come home.
    void PlayReturnSound();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCCrabArmy);
    void HandleOnPointerUp();

    Required<Engine::Animator> anim{this};
    Required<MWClickableObject> clickable{this};
};

} // namespace Mirrowen::Locations
