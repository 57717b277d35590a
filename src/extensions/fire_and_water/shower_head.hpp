// A shower head on a hose: held, it sprays water with a running sound and sends bubbles up at the pet standing in
// the shower's place; held for cleanUpDelay seconds it washes that pet back to its own look (dye, fur pattern, dirt
// and shampoo foam gone; a hamster or a bird keeps its pattern) and sits it down. Let go sooner, nothing is washed,
// and the next press counts from the start again. A water pipe uses it for its spray alone.
#pragma once

#include <vector>

#include "engine/particles/particle_system.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Extensions {

class MWEHose;

class MWCShowerPSPlayer : public MWInteractive {
public:
    Ref<MWEInstantiateParticleSystem> psInst; // the water
    Ref<Engine::AudioClip> waterSoundLoop;
    Ref<Engine::SceneObject> psInstBubbles; // carries the bubbles' MWEInstantiateParticleSystem
    Ref<MWSocket> rPetSocket;               // the place under the shower
    float cleanUpDelay = 2;
    Ref<MWEHose> hose;
    int orderOnHold = 0;

    // The water's particle system, once the shower has started.
    Ref<Engine::ParticleSystem> Water() const { return water; }
    void ResetPet();

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    void WaterOn(bool on);

    Ref<MWSocket> petSocket;
    Ref<Engine::ParticleSystem> water, bubbles;
    Ref<MWAudioController> loop;
    std::vector<TimedCall> washes; // each press schedules its own
};

} // namespace Mirrowen::Extensions
