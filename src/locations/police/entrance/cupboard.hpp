// The front desk's cupboard: its door is a tap animation of six pictures, shut first and open last; this adds the
// door's creak as it starts to open and its knock as it starts to shut.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCPoliceCupBoardSounds : public MWBehaviour {
public:
    static constexpr int ShutFrame = 0, OpenFrame = 5;

    Ref<Engine::AudioClip> openSound, closeSound;

    // The door has already answered the same tap and still shows the picture it showed before.
    void Clickable_OnPointerDown();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCPoliceCupBoardSounds);
    bool Shows(int frame) const;

    Ref<MWClickableObject> clickable;
    Ref<Extensions::MWEClickObjectAnimation> anim;
    Ref<MWAudioController> openAc, closeAc;
};

} // namespace Mirrowen::Locations
