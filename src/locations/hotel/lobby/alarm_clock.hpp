// The alarm clock on the reception desk: a tap sets it ringing and shaking, the next stops it. A clock that rings
// when the hotel is saved rings on after it comes back.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCHotelAlarmSound : public MWBehaviour {
public:
    Ref<Engine::AudioClip> onLoop;
    bool isOn = false;

    bool Ringing() const;

protected:
    void WhenStarted() override;
    void WhenLoaded() override { HandleAfterLoad(); }

private:
    MW_REFLECTED(MWCHotelAlarmSound);
    void Clickable_OnPointerDown();
    void HandleAfterLoad();

    Ref<MWClickableObject> clickable;
    Ref<MWAudioController> _audio;
    Ref<Extensions::MWEObjectAnimation> objAnim;
};

} // namespace Mirrowen::Locations
