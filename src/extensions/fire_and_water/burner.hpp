// A laboratory burner with a switch: a press lights it (click, then the flame's hiss, on and off pictures swapped),
// another puts it out. Burning under a laboratory stand that holds a flask, it makes the flask burst 3 s later; put
// out there, it calls off whatever the stand had planned. It goes back to its box put out.
#pragma once

#include "core/tags/mw_socket_tag.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEBurner : public MWBehaviour {
public:
    static constexpr float burstDelay = 3; // seconds from lighting under a full stand to the burst

    Core::MWSocketTag underSocket; // its tag names the stand's place for a burner
    Ref<MWClickableObject> burnerSwitch;
    Ref<Engine::AudioClip> onSound, fireLoopSound;
    bool isOn = false;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEBurner);
    void HandleTurningOnOff();
    void HandleOnDestroyEvent();
    void ShowSwitch(bool on);

    Ref<MWDraggableObject> draggable;
    Ref<MWAudioController> fireAc;
};

} // namespace Mirrowen::Extensions
