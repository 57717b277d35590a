// The wheel in the hamster tank: a hamster put into it sets it whirring round, counter-clockwise, with its rattle;
// taken out, the rattle stops at once and the wheel runs down within a tenth of a second. A hamster found in it when
// the room starts (put back by the save) sets it whirring too.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDaycareHamsterwheelAnim : public MWBehaviour {
public:
    static constexpr float Step = 0.1f; // a tenth of a turn in a tenth of a second, begun every frame

    Ref<Engine::AudioClip> sound;
    Ref<Engine::SceneObject> sprite;

    bool Turning() const { return anim.IsRunning(); }
    Ref<MWAudioController> Sound() const { return soundCtrl; }

protected:
    void WhenStarted() override;

private:
    void HandleReceived();
    void HandleRemoved();
    Routine Anim();

    Required<MWSocket> socket{this};
    Ref<MWAudioController> soundCtrl;
    RoutineSlot anim;
};

} // namespace Mirrowen::Locations
