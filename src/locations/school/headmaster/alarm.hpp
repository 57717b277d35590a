// The school alarm: a bell on the wall of three rooms, each with its button, and each bell listening to all three
// buttons, so that a tap on any of them sets every bell ringing, and the next one stops them all. A bell waits until
// the buttons of the other rooms are bound before it listens, then takes up the state it was saved in.
#pragma once

#include "core/objects/r_component.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCSchoolAlarmSound : public MWBehaviour {
public:
    // The three buttons' clickables, named by identifier where they stand in their rooms.
    Core::RComponent alarmButton1, alarmButton2, alarmButton3;
    Ref<Engine::AudioClip> loop;
    bool isOn = false;

    void SetSound(bool seton);
    bool Listening() const { return static_cast<bool>(but1); }
    bool Ringing() const;

protected:
    void WhenStarted() override { StartRoutine(*this, BindButtons()); }

private:
    Routine BindButtons();
    void AlarmButton_OnPointerDown();

    Ref<MWClickableObject> but1, but2, but3;
    Ref<Extensions::MWEClickObjectAnimation> anim;
    Ref<MWAudioController> ac;
};

} // namespace Mirrowen::Locations
