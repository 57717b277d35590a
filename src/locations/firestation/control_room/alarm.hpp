// The control room's alarm. Four buttons switch it on and off together, and a mission call switches it on: while it
// is on, the alarm lamps turn with their sirens, a row of lights blinks, the button that leads to the mission
// pulses, one set of things shows and another hides, and whoever lies in the station's beds has her eyes held open;
// while it is off, the sleepers' eyes are shut. The state is kept in isOn and applied in full when the room starts.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECharacterController;
class MWEClickObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

// The click of an alarm button: one sound as it switches on, another as it switches off.
class MWCFireStationAlarmButtonSound : public MWBehaviour {
public:
    Ref<Engine::AudioClip> openingSound, closingSound;

    void PlayOpen();
    void PlayClose();

protected:
    void WhenStarted() override;

private:
    Ref<MWAudioController> Prepare(Ref<MWAudioController>& ac, Ref<Engine::AudioClip> clip);
    Ref<MWAudioController> acOpen, acClose;
};

class MWCFireStationAllAlarmButton : public MWBehaviour {
public:
    // The last alarm created.
    static inline Ref<MWCFireStationAllAlarmButton> Instance;

    Ref<MWClickableObject> alarmButton1, alarmButton2, alarmButton3, alarmButton4;
    std::vector<Core::RComponent> Beds; // the beds' sockets, in the rest room: saved references, bound by identifier
    std::vector<Ref<Extensions::MWEClickObjectAnimation>> alarmAnims; // each lamp also carries its siren
    std::vector<Ref<Engine::SceneObject>> switchOn, switchOff, lightsOn;
    Ref<Engine::SceneObject> letGoToMssionButton;
    bool isOn = false;

    // With sirens, as a mission call raises it; a second call while on runs every step again, one blinking kept.
    void StartAlarm();
    void StopAlarm();
    void TurnOffLightNoInvoke();
    void ChangeEyes(bool close);
    void ChangeEyes(bool close, int bed);
    bool Blinking() const { return isanim; }

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFireStationAllAlarmButton);
    Routine StartUp();
    void AlarmButton_OnPointerDown(Ref<MWBehaviour> sender);
    void ShowState(bool on);
    void SetBeds();
    void HandleRecieve(Ref<MWDraggableObject> draggable);
    void HandleRemove(Ref<MWDraggableObject> draggable);
    void HandleVisible();
    Routine YTurnLights();
    Routine ScaleGoButton();

    std::vector<Ref<MWSocket>> beds;
    bool isanim = false;
};

// A lamp's siren: it listens to the alarm buttons itself and sounds while the alarm is on.
class MWCFireStationAlarmSound : public MWBehaviour {
public:
    Ref<MWClickableObject> alarmButton1, alarmButton2, alarmButton3, alarmButton4;
    Ref<Engine::AudioClip> sound;
    bool isOn = false;

    void SetSound(bool on);
    bool Sounding() const;

protected:
    void WhenStarted() override;

private:
    Routine StartUp();
    void AlarmButton_OnPointerDown();
    Ref<MWAudioController> ac;
};

} // namespace Mirrowen::Locations
