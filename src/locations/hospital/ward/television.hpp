// The ward's television: a tap shows a short ambulance programme with its sounds, a second tap switches it off, and
// it is always off in a save.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHospitalTVAmbulanceVideo : public MWBehaviour {
public:
    Ref<Engine::AudioClip> ambulanceSound, tvOn, tvOff, tvStatic;

    void Clickable_OnPointerDown();
    void HandleBeforeSave();
    bool IsOn() const { return isOn; }
    Ref<Engine::SceneObject> Programme() const { return animationVideo; }

    // Where the programme shows, in the world.
    static constexpr Vec2 ProgrammeAt{84.232f, 5.101f};
    static constexpr const char* ProgrammeName = "templates/HospitalAmbulance/video";

protected:
    void WhenStarted() override;
    void WhenSaving() override { HandleBeforeSave(); }

private:
    Routine Sounds();
    void Sound(const Ref<Engine::AudioClip>& clip);

    bool isOn = false;
    Ref<Engine::SceneObject> animationVideo;
    Ref<Engine::SceneObject> programme; // the loaded template the programme is copied from
    Ref<MWAudioController> audContr;
    RoutineSlot sounds;
    Required<MWClickableObject> clickable{this};
};

} // namespace Mirrowen::Locations
