// The ballerina figure of the ballet room: a tap sets her turning to her music, the next tap stops her. She dances
// again after a load when she was dancing.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDanceSchoolBallerinaFigure : public MWBehaviour {
public:
    Ref<Engine::AudioClip> sound;
    bool isOn = false;

    Ref<MWAudioController> audContr;

    // The loaded figure shows its kept state once it has started, in the next frame.
    void HandleAfterLoad() { restoring.Restart(this, Restore()); }

protected:
    void WhenStarted() override;
    void WhenLoaded() override { HandleAfterLoad(); }

private:
    MW_REFLECTED(MWCDanceSchoolBallerinaFigure);
    void Clickable_OnPointerDown();
    void Apply();
    Routine Restore();

    Required<MWClickableObject> clickable{this};
    Required<Extensions::MWEObjectAnimation> objAnim{this};
    RoutineSlot restoring;
};

} // namespace Mirrowen::Locations
