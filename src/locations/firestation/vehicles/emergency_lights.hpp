// The light bar on a fire engine or an ambulance: a tap sets its lights blinking once a second with the siren, and
// another switches both off. Sent home without sirens, it blinks in silence and pays no heed to taps.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFireStationCarLights : public MWBehaviour {
public:
    // 0 off, 1 blinking with the siren, 2 blinking without it (taps do nothing).
    int clickCount = 0;
    Ref<Engine::AudioClip> sound;

    void StartLights();
    void StopLights();
    // The tap rule.
    void OnPointerDown();
    void GoHomeWithoutSirens();
    void GoOnMissionWithAlarm();
    bool LightsShown() const { return shown; }
    bool SirenPlaying() const;

protected:
    void WhenStarted() override;

private:
    Routine ToggleLights(bool enable);
    void Show(bool enable);

    Ref<MWAudioController> siren;
    bool shown = false;
    RoutineSlot blinking;
};

} // namespace Mirrowen::Locations
