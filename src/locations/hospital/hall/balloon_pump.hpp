// The balloon pump: its switch turns it on and off. While it is on, every flat balloon put on its nozzle (and one
// that is already there when it is switched on) is blown to full size in under a second with a pumping sound, and
// let go to float up. A blown balloon hangs well above the hand of whoever holds it.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBlowBalloon : public MWBehaviour {
public:
    static constexpr float BlowSpeed = 1.1f; // of the whole blow, per second
    static constexpr float RiseGravity = -0.08f;
    static constexpr Vec2 HandOffset{0, 1.5f};

    Ref<MWClickableObject> button; // the switch
    Ref<MWSocket> socket;          // the nozzle
    Ref<Engine::AudioClip> sound;  // the pump's loop
    bool isOn = false;
    bool isRuning = false;
    Ref<MWAudioController> aud;

    void BlowBalloon();
    bool IgnoreDraggable(Ref<MWDraggableObject> draggable, Vec2 position);
    void PlaySound();
    void StopSound();

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCBlowBalloon);
    void HandleClick();
    void HandleRecieve();
    Routine Blow(Ref<MWDraggableObject> balloon);

    Held blowing; // the nozzle, shut while a balloon is blown
    RoutineSlot blow;
};

} // namespace Mirrowen::Locations
