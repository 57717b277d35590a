// A laboratory burner with a switch: a press lights it (click, then the flame's hiss, on and off pictures swapped),
// another puts it out. Burning under a laboratory stand that holds a flask, it makes the flask burst 3 s later; put
// out there, it calls off whatever the stand had planned. It goes back to its box put out.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {
class MWAudioController;
class MWClickableObject;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Engine::Ref;
using Engine::Vec2;

class MWEBurner : public MWBehaviour {
public:
    static constexpr float burstDelay = 3; // seconds from lighting under a full stand to the burst

    Core::MWSocketTag underSocket; // its tag names the stand's place for a burner
    Ref<Core::MWClickableObject> burnerSwitch;
    Ref<Engine::AudioClip> onSound, fireLoopSound;
    bool isOn = false;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWEBurner);
    void HandleTurningOnOff(Ref<MWBehaviour> sender, Vec2 position);
    void HandleOnDestroyEvent(Ref<MWBehaviour> sender);
    void ShowSwitch(bool on);

    Ref<Core::MWDraggableObject> draggable;
    Ref<Core::MWAudioController> fireAc;
};

} // namespace Mirrowen::Extensions
