// The MRI scanner's arrows: holding the left arrow slides the bed out and holding the right one slides it in, each
// held frame sending the bed's state machine "isFalse" or "isTrue", but only while the power button's machine says
// "isOn". The motor hums while an arrow is pressed, powered or not.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class StateMachine;
}

namespace Mirrowen::Locations {

class MWCHospitalMRI : public MWBehaviour {
public:
    Ref<MWClickableObject> leftBut, rightBut;
    Core::RGameObject rbed;    // the sliding bed, with the bed's machine
    Core::RGameObject rbutton; // the power button, with the machine that holds "isOn"
    Ref<Engine::AudioClip> sound;
    bool isOn = false; // the power as last read

    bool IsSetUp() const { return setUp; }

protected:
    void WhenStarted() override;

private:
    Routine YSetup();
    void HandleDown();
    void HandleUp();
    void HandleLeft() { Step("isFalse"); }
    void HandleRight() { Step("isTrue"); }
    void Step(const char* event);

    Ref<MWAudioController> aud;
    Ref<Engine::StateMachine> fsm, fsm2;
    RoutineSlot setup;
    bool setUp = false;
};

} // namespace Mirrowen::Locations
