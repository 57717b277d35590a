// A wind-up bath duck: in the tub's water its switch makes it swim from one edge of the water to the other and back,
// quacking, 0.02 units a frame; taken out, it stops. Without a switch of its own, a tap on the duck winds it.
#pragma once

#include "core/tags/mw_socket_tag.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEDuck : public MWBehaviour {
public:
    Ref<Engine::AudioClip> duckSound;
    Ref<Engine::Transform> targetPoint;
    Ref<MWClickableObject> switcher;
    Core::MWSocketTag sock; // the tub water's tag
    bool isOn = false;
    bool isInWater = false;

protected:
    void WhenStarted() override;

private:
    void HandleSwitch() { Switch(); }
    void HandleWaterEnter(Ref<MWSocket> socket);
    void HandleWaterLeave(Ref<MWSocket> socket);
    // A press on the duck itself does nothing: its switch turns it on and off.
    void HandleDown() {}
    void Switch();
    void PlaySwitch(const char* state);
    Routine Swim(float minX, float maxX);

    Ref<MWDraggableObject> duck;
    Ref<MWAudioController> duckSoundAc;
    RoutineSlot swimming;
};

} // namespace Mirrowen::Extensions
