// The lever of the entrance's TV corner: each tap moves it on, from off to standby (the red lamp, the turning disk)
// to on (the green lamp, the beam from where the disk stopped, the blinking camera lamp, the TV and a random picture
// on each screen), and back to off, where the screens show their off picture.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFashionShowLever : public MWBehaviour {
public:
    Ref<Engine::SceneObject> TV, disk, redLight, greenLight, leverStates, cameraLight;
    Ref<Engine::AudioClip> on, off, lever;
    std::vector<Ref<Engine::SceneObject>> screens;

    void Blink();
    // The position the next tap selects: 2, 3, or 4 for the first again.
    int Next() const { return x; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFashionShowLever);
    void Clickable_OnPointerDown();
    void Off();
    void Standby();
    void On();

    Ref<MWClickableObject> clickable;
    Ref<Engine::SceneObject> lev1, lev2, lev3;
    int x = 2;
    Ref<MWAudioController> contrOn, contrOff, contrLever;
    TimedCall blinking;
};

} // namespace Mirrowen::Locations
