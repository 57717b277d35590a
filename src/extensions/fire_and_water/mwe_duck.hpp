// The water of a tub, as a place that takes a bath duck: it is there only while the tub is full, and when the tub
// drains it drops what it holds and goes.
#pragma once

#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "core/objects/r_component.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Core {
class MWAudioController;
class MWClickableObject;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Engine::Ref;

class MWEGrandparentsSinkController;

class MWEDuckSwimmingArea : public MWBehaviour {
public:
    std::vector<Core::RComponent> bathtub; // objects with a sink controller
    Ref<MWEGrandparentsSinkController> sink;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEDuckSwimmingArea);
    void HandleFull(Ref<MWBehaviour> sender);
    void HandleEmptyingTub(Ref<MWBehaviour> sender);
    Ref<Core::MWSocket> sock;
};

// A wind-up bath duck: in the tub's water its switch makes it swim from one edge of the water to the other and back,
// quacking, 0.02 units a frame; taken out, it stops. Without a switch of its own, a tap on the duck winds it.
class MWEDuck : public MWBehaviour {
public:
    Ref<Engine::AudioClip> duckSound;
    Ref<Engine::Transform> targetPoint;
    Ref<Core::MWClickableObject> switcher;
    Core::MWSocketTag sock; // the tub water's tag
    bool isOn = false;
    bool isInWater = false;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEDuck);
    void HandleSwitch(Ref<MWBehaviour> sender, Engine::Vec2 position);
    void HandleWaterEnter(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket);
    void HandleWaterLeave(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket);
    // A press on the duck itself does nothing: its switch turns it on and off.
    void HandleDown(Ref<MWBehaviour>, Engine::Vec2) {}
    void Switch();
    void PlaySwitch(const char* state);
    Engine::Routine Swim(float minX, float maxX);

    Ref<Core::MWDraggableObject> duck;
    Ref<Core::MWAudioController> duckSoundAc;
};

} // namespace Mirrowen::Extensions
