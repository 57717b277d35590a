// The boombox of the hip-hop room: its play button starts its dancing lights and a tune, a different one at every
// play when it has more than one; its stop button stops them. A boombox the scene leaves playing starts again two
// seconds after every load.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDanceSchoolStaticBoombox : public MWBehaviour {
public:
    Ref<MWClickableObject> playClick, stopClick;
    std::vector<Ref<Engine::AudioClip>> sounds; // the first one seeds the controller
    bool isOn = false;                          // set by the scene only

    Ref<Extensions::MWEObjectAnimation> objAnim;
    Ref<MWAudioController> audContr;

    // The next tune: another clip than the one playing, or the only clip there is again.
    void PlaySound();
    void HandleAfterLoad();
    void DoLoad();

protected:
    void WhenStarted() override;
    void WhenLoaded() override { HandleAfterLoad(); }

private:
    MW_REFLECTED(MWCDanceSchoolStaticBoombox);
    void PlayClick_OnPointerDown();
    void StopClick_OnPointerDown();

    TimedCall loading;
};

} // namespace Mirrowen::Locations
