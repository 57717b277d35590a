// The tap by the hall's basin: its handle, on the tap's object, is a frame animation that runs forward to open and
// back to close. The water below it flows, with its sound, while the handle rests at its end, also when the room
// starts with the handle left open.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
}

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCHospitalWater : public MWBehaviour {
public:
    static constexpr const char* FlowState = "waterflow";
    static constexpr const char* StillState = "Default";

    Ref<Engine::AudioClip> waterSound;
    Ref<Extensions::MWEClickObjectAnimation> click; // the handle, on the parent
    Ref<Engine::Animator> anim;                     // the water, on this object
    Ref<MWAudioController> aud;

    bool SoundPlaying() const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHospitalWater);
    void HandleStart();
    void HandleEnd();
    void PlaySound();
    void StopSound();
};

} // namespace Mirrowen::Locations
