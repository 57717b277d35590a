// The radio on the reception desk: its knob is a little frame animation that runs forward to switch the radio on and
// back to switch it off. The music plays while the knob rests at its end; a radio left on plays again after a resume.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCHospitalRadio : public MWBehaviour {
public:
    Ref<Engine::AudioClip> sound;    // the music loop
    Ref<Engine::Transform> onSprite; // shows while the radio is on
    Ref<Extensions::MWEClickObjectAnimation> anim;
    Ref<MWAudioController> aud;

    bool MusicPlaying() const;

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCHospitalRadio);
    void HandleStart();
    void HandleEnd();
    void SetSound(bool on);
};

} // namespace Mirrowen::Locations
