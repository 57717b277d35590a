// The basement's old electric wire. Now and then it breaks: every light goes out, the switches stop working and it
// sparks with a zap every three seconds. A tap on the broken wire mends it: the power is back (the lights stay
// off), and a ghost rises and floats up and down with a howl for ten seconds, or until it is tapped.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGrandparentsLightSwitchManager;

class MWCGrandparentsBreakingWire : public MWBehaviour {
public:
    static constexpr float ZapEvery = 3, FirstZap = 0.02f, FloatTime = 10;

    Ref<Engine::SceneObject> wire, powerOn, powerOff, ghost;
    Ref<Extensions::MWEInstantiateParticleSystem> sparksParticle;
    Core::RGameObject lightsManager;
    bool isBroken = false;
    Ref<Engine::AudioClip> powerBlockConnections, electroZapSound, ghostHowl;
    float minTimeBreak = 0, maxTimeBreak = 0;

    void BreakTheWire();
    void ElectroZapParticleSound();

protected:
    void WhenStarted() override;

private:
    void HandleTap();
    void SetExternalFactor(bool cut);
    void ShowWire();
    Routine SpookingAround();

    Ref<MWClickableObject> clickable;
    Ref<MWCGrandparentsLightSwitchManager> manager;
    TimedCall breaking, zapping;
};

} // namespace Mirrowen::Locations
