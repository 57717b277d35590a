// The swing: a seat hanging on two ropes. A tap, or a figure put on the seat, sets it swinging from side to side
// with a looping creak, two seconds a full swing; another tap, or taking the figure off, brings it back to rest in a
// second. A swing left swinging in a save swings again after a load.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDaycareSwing : public MWBehaviour {
public:
    Ref<Engine::AudioClip> sound;
    Ref<MWSocket> socket; // the seat, when the swing has one
    float xmovement = 0, ymovement = 0;
    float rotation = 0;
    Ref<Engine::SceneObject> leftRope, rightRope, parentObj;
    bool isOn = false;

    void StartSwing();
    void StopSwing();

protected:
    void WhenStarted() override;
    void WhenLoaded() override { HandleAfterLoad(); }
    void WhenDestroyed() override;

private:
    void Clickable_OnPointerDown();
    void HandleSocketOnReceivedObject() { StartSwing(); }
    void HandleSocketOnRemovedObject() { StopSwing(); }
    void HandleAfterLoad();
    void StopMoves();
    Routine MoveSwing();

    Ref<MWClickableObject> clickable;
    Ref<MWAudioController> soundCtrl;
    RoutineSlot swinging; // one swing at a time: a figure put on a swinging seat starts the swing afresh
};

} // namespace Mirrowen::Locations
