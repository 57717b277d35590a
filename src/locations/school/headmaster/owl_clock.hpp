// The owl clock on the office wall: a tap wakes it, so that it ticks, spins its hands, lifts its wings and looks
// aside, then flaps and rolls its eyes for as long as it runs; another tap stops it with its wings down and its eyes
// ahead, the hands where they stopped. While it wakes or settles it takes no tap.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCSchoolClock : public MWBehaviour {
public:
    // The owl's eyes at rest, in their parents' units.
    static constexpr float LeftEyeRest = -0.141f, RightEyeRest = 0.073f;

    Ref<Engine::SceneObject> leftWing, rightWing, leftEye, rightEye, minuteIndicator, hourIndicator;
    Ref<Engine::AudioClip> clockLoop;
    bool isOn = false;

    // Waking or settling: a tap now is not taken.
    bool IsBusy() const { return busy.Holding(); }

protected:
    void WhenStarted() override;

private:
    void Clickable_OnPointerDown();
    void Wake();
    void Stop();
    void Flap();
    void ReEnableCollider();
    void SpinHands();

    Required<MWClickableObject> clickable{this};
    Ref<MWAudioController> loop;
    Held busy;
};

} // namespace Mirrowen::Locations
