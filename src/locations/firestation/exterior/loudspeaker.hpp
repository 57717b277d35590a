// The station's loudspeaker: it calls the crew out with a looping announcement and a moving cone while it is on. The
// alarm buttons switch it on and off by turns; a mission being called switches it on.
#pragma once

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCFireStationSpeakerSound : public MWBehaviour {
public:
    Core::RComponent alarmButton1, alarmButton2, alarmButton3, alarmButton4;
    Core::RComponent RAnim;
    Ref<Engine::AudioClip> sound;
    bool isOn = false;

    void SetSpeaker(bool seton);
    bool Announcing() const;

protected:
    void WhenStarted() override;

private:
    void Toggle();

    Ref<Extensions::MWEObjectAnimation> anim;
    Ref<MWAudioController> loop;
};

} // namespace Mirrowen::Locations
