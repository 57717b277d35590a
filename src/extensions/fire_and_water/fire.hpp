// A fire: the flames are the particle systems on its object and below it, and its size is one number, fireHealth,
// which is also the start size of every flame (0 out, 1 full). It stays dark until FireUp; StopFire dies it down
// slowly and Extinguish, called by an extinguisher or a hose every frame it sprays the fire, takes one step off.
// OnFireStart comes when the flames reach full size, OnFireEnd when they go out; fireHealth is left as it was,
// so listeners that need 0 set it. The fire's box collider is on while it burns: sprays find the fire through it.
#pragma once

#include <vector>

#include "engine/particles/particle_system.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEFire : public MWBehaviour {
public:
    Delegate OnFireEnd;   // once per flame that goes out, with the fire as sender
    Delegate OnFireStart; // the flames have reached full size

    float fireHealth = 1;
    float extinguishSpeed = 0.01f; // taken off per flame by one extinguish step
    Ref<Engine::ParticleSystem> smokeParticle;
    bool resetFire = false;                             // grows back after the spraying stops
    float fireresetDelay = 0;                           // seconds after the last extinguish step
    Ref<Engine::AudioClip> sound;                       // the crackle, looped while it burns
    std::vector<Ref<Engine::ParticleSystem>> particles; // collected when the fire starts
    bool isExtinguishing = false;

    void FireUp();
    void StopFire(float speed);
    void Extinguish();
    // Out at once and for good, without OnFireEnd: a campfire that has burnt down. fireHealth becomes 0.
    void Douse();
    void SetFireParent(Ref<MWEFire> fire) { parent = fire; }
    Ref<MWEFire> Parent() const { return parent; }
    bool IsBurning() const { return fireHealth > 0; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEFire);
    void RestartFire();
    void SetSize(Engine::ParticleSystem& flame, float size);
    // One flame goes out: stopped at size 0, collider off, crackle off, OnFireEnd.
    void GoOut(Engine::ParticleSystem& flame);
    Routine YFireUp();
    Routine YStopFire(float speed);
    Routine YExtinguish();
    Routine YRestartFire();

    Ref<MWEFire> parent;
    Ref<MWAudioController> aud;
    RoutineSlot grow;
    TimedCall restarting; // the fire lighting again after it was put out
};

} // namespace Mirrowen::Extensions
