// The light chain over the shop window: a tap switches its lights on, blinking, or off. Switched on, the lights
// chase one after another the first time and flash all together the next, in turn.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPetstoreLightOnOrToggle : public MWBehaviour {
public:
    Ref<Engine::SceneObject> lights; // its sprite renderers, and those below it, are the lights
    Ref<Engine::AudioClip> onSound, offSound;

    bool IsOff() const { return isOff; }
    void Reset();
    void Blinkings();

protected:
    void WhenStarted() override;

private:
    void HandleRelease();
    Routine Blinking();
    Ref<MWAudioController> BeginSoundController();
    Ref<MWAudioController> EndSoundController();

    Required<MWClickableObject> clickable{this};
    bool isOff = true;
    bool invokeBlink = false;
    Ref<MWAudioController> begin, end;
    RoutineSlot chase;
    TimedCall flashing;
};

} // namespace Mirrowen::Locations
