/*
 * Builds a particle system on a child object from the component's settings, then starts and stops
 * it. The child is made once, by whichever comes first of WhenCreated and a call to System. The
 * settings are copied into it at that moment, so a later change to a field does not reach a system
 * already built.
 */
#include "locations/shared/particle_effect.hpp"

#include "engine/particles/particle_system_renderer.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void ParticleEffect::WhenCreated() {
    if (!system)
        Build();
    if (isPlaying)
        system->Play();
}

Ref<Engine::ParticleSystem> ParticleEffect::System() {
    // After destruction nothing new is built and the reference may be null, which is why Play and
    // Stop test the result.
    if (!system && !IsDestroyed())
        Build();
    return system;
}

void ParticleEffect::Build() {
    // Made switched off and set up before it wakes, so that it does not start on its own.
    Engine::SceneObject* o = Engine::SceneObject::Create("Particles");
    o->SetActive(false);
    // The reference to the system is not among the stored fields, so a saved child would come back
    // unknown to the component and a second one would be built beside it.
    o->SetHideFlags(Engine::HideFlags::DontSave);
    o->GetTransform().SetParent(&GetTransform(), false);
    o->SetLayer(Owner().Layer());
    auto& ps = o->Add<Engine::ParticleSystem>();
    ps.playOnAwake = false;
    ps.loop = loop;
    ps.duration = duration;
    ps.rateOverTime = rate;
    ps.maxParticles = maxParticles;
    ps.startLifetime = lifetime;
    ps.startSpeed = speed;
    ps.startSize = size;
    ps.startColor = color;
    ps.gravityModifier = gravity;
    ps.velocityOverLifetime = drift;
    // At 0 or below, the system keeps the shape it was made with.
    if (shapeLength > 0) {
        ps.shape = Engine::EmitShape::Edge;
        ps.shapeLength = shapeLength;
    }
    auto& r = o->Add<Engine::ParticleSystemRenderer>();
    r.sprite = sprite;
    r.SetSortingOrder(sortingOrder);
    system = Ref<Engine::ParticleSystem>(&ps);
    o->SetActive(true);
}

void ParticleEffect::Play() {
    isPlaying = true;
    if (System())
        system->Play();
}

void ParticleEffect::Stop(bool clear) {
    isPlaying = false;
    if (System())
        system->Stop(true, clear ? Engine::ParticleStop::StopEmittingAndClear : Engine::ParticleStop::StopEmitting);
}

MW_COMPONENT(ParticleEffect, Core::MWBehaviour, sprite, color, rate, maxParticles, loop, duration, lifetime, speed,
             size, gravity, shapeLength, drift, sortingOrder, isPlaying);

} // namespace Mirrowen::Locations
