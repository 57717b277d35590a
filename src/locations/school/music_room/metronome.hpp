// The metronome on the piano: a tap sets its pendulum swinging from side to side with a steady tick; another stops
// it upright. It takes no tap while it starts or settles.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCSchoolMetronome : public MWBehaviour {
public:
    static constexpr float StartTurn = -0.0972f, SwingTurn = 0.194f, StartTime = 0.4f, SwingTime = 1.3f;

    Ref<Engine::SceneObject> movingThing; // the pendulum
    Ref<Engine::AudioClip> soundLoop;

    bool IsOn() const { return isOn; }
    bool IsBusy() const { return busy.Holding(); }
    void ReEnableCollider() { busy.Release(); }

protected:
    void WhenStarted() override;

private:
    void Clickable_OnPointerDown();

    Required<MWClickableObject> clickable{this};
    bool isOn = false;
    Ref<MWAudioController> ticking;
    Held busy;
};

} // namespace Mirrowen::Locations
