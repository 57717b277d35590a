// The station's alarm. Any of its buttons switches it on and off; while it sounds, the bell and the loudspeaker ring
// in a loop here and upstairs, the levers on both floors show their on pictures, the alarm lamps turn and the ground
// floor's arrows are hidden (the buttons stay, so a child in the room can always switch it off again). Switching it
// off silences everything, puts the levers back, brings the arrows back, rewinds and stops the first five lamps and
// plays the rest once more. The state is kept by PoliceAlarmSaver on the same object, which calls OnLoadFromSave.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWRoomNavigator;
}
namespace Mirrowen::Extensions {
class MWEObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCPoliceAlarmFirstFloor;

class MWCPoliceAlarm : public MWBehaviour {
public:
    // The first five run only while the alarm sounds; those from the sixth on play at each switch.
    std::vector<Ref<Extensions::MWEObjectAnimation>> alarms;
    std::vector<Ref<Core::MWRoomNavigator>> roomNavigator;
    // Upstairs lies in a room that a restart builds again: found again by identifier.
    Core::RComponent alarmFirstFloor;
    std::vector<Ref<MWClickableObject>> _clickableAlarms;
    Ref<Engine::SceneObject> _groundFloorLeverOn, _groundFloorLeverOff;
    Core::RGameObject _firstFloorLeverOn, _firstFloorLeverOff;
    Ref<Engine::AudioClip> _alarmSpeaker, _bellSound;

    // True while the alarm sounds.
    bool IsAlarmStopped() const { return isAlarmStopped; }
    void SetIsAlarmStopped(bool sounding);
    void UpdateState();
    void ChangeAlarmsStatus();
    void StartAlarms();
    void StopAlarms();
    // What the saver read back: a sounding alarm sounds again; a quiet one keeps what it shows.
    void OnLoadFromSave(bool IsAlarmOn);

    Ref<MWAudioController> BellSound() const { return _bellAudioController; }
    Ref<MWAudioController> SpeakerSound() const { return _alarmSpeakerAudioController; }

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCPoliceAlarm);
    void TakeSounds();
    void ShowLevers(bool thrown);
    Ref<MWCPoliceAlarmFirstFloor> Upstairs() const;

    float _clickedTimer = 0;
    Ref<MWAudioController> _bellAudioController, _alarmSpeakerAudioController;
    bool isAlarmStopped = false;
};

} // namespace Mirrowen::Locations
