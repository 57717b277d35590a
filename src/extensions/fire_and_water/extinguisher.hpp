// A fire extinguisher carried by hand, and the nozzle of a hose: held with its spray point over a fire it tilts
// forward, sprays, hisses and takes one extinguish step off the fire every frame; moved off the fire or let go it
// tilts back and the spray stops. A tilt takes about a sixth of a second and is never cut short.
#pragma once

#include "engine/particles/particle_system.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEExtinguisher : public MWInteractive {
public:
    Vec2 hitPoint; // the spray point, from the extinguisher's world position
    Ref<MWEInstantiateParticleSystem> psInstantiate;
    float extinguishAngle = 30; // degrees the pictures turn while spraying
    float extinguishTime = 5;
    Delegate onStartExtinguish;
    Delegate onStopExtinguish;
    Ref<Engine::AudioClip> sound; // the hiss
    bool rotating = false;

    Vec2 HitPoint() const { return hitPoint + WorldPosition(); }
    bool IsSpraying() const;

protected:
    void WhenStarted() override;
    void WhenSaving() override {
        if (HasStarted())
            AtRest();
    }
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    void OnPointerHold(Ref<MWBehaviour>, Vec2) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override;
    void WhenCollisionEnter(const Engine::Collision2D&) override;

private:
    MW_REFLECTED(MWEExtinguisher);
    Routine YRotate(bool back);
    void StartTilt(bool back);
    void StopFoam();
    void SetTilt(float degrees);
    float Tilt() const;
    // A save finds it upright and silent.
    void AtRest();

    Ref<MWDraggableObject> draggable;
    Ref<Engine::ParticleSystem> foamParticle;
    Ref<MWAudioController> _audio;
    bool held = false;
};

} // namespace Mirrowen::Extensions
