// The alarm's bell and loudspeaker upstairs. They ring while the station's alarm sounds; a tap on them alone starts
// them too, looping until the alarm is next switched off.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPoliceAlarmFirstFloor : public MWBehaviour {
public:
    Ref<Engine::AudioClip> bellSound, alarmSound;

    // Takes the two looping sounds, once; a later call keeps them, so that a sound under way is never lost.
    void SetupAlarmAudioControllers();
    void Play();
    void Stop();
    bool Ringing() const;

protected:
    void WhenStarted() override;

private:
    void Clickable_OnPointerDown() { Play(); }
    Ref<MWAudioController> ac, ac2;
    Required<MWClickableObject> clickable{this};
};

} // namespace Mirrowen::Locations
