/*
 * Keeps one particle effect as a child of its holder. Make builds it at creation, or on a later
 * call of ParticleSystem() if the prefab could not be resolved then, and first removes the effect
 * it replaces. The effect is destroyed along with the holder.
 */
#include "extensions/mechanisms/mwe_instantiate_particle_system.hpp"

#include "engine/object/world.hpp"
#include "engine/particles/particle_system_renderer.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

namespace {
bool AllZero(const Engine::Color& c) {
    return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0;
}
} // namespace

void MWEInstantiateParticleSystem::WhenCreated() {
    Make();
}

void MWEInstantiateParticleSystem::WhenDestroyed() {
    // An effect already on its way out is not destroyed a second time.
    if (effect && !effect->IsDestroyPending())
        Engine::Destroy(*effect);
}

Ref<Engine::ParticleSystem> MWEInstantiateParticleSystem::ParticleSystem() {
    // As long as no system is held, a call tries Make again; this is how a prefab bound late gets
    // its effect.
    if (!particleSys)
        Make();
    return particleSys;
}

void MWEInstantiateParticleSystem::Make() {
    if (effect && !effect->IsDestroyPending())
        Engine::Destroy(*effect);
    effect = nullptr;
    particleSys = nullptr;
    Engine::SceneObject* made = nullptr;
    if (Engine::SceneObject* prefab = particlePrefab) {
        made = Engine::SceneObject::Instantiate(*prefab, &GetTransform());
        // The template is kept hidden, so its copy has to be switched on.
        made->SetActive(true);
    } else if (!particlePrefab.IsAssigned() && particlePrefab.ID() != 0) {
        return; // its template is not bound yet: made on first use
    } else {
        made = new Engine::SceneObject("Effect");
        made->GetTransform().SetParent(&GetTransform(), false);
        auto& system = made->Add<Engine::ParticleSystem>();
        // Together with the Stop below, this keeps a built system silent until the end of Make or
        // a caller plays it.
        system.playOnAwake = false;
        system.loop = loop;
        system.duration = 1;
        system.rateOverTime = rate;
        system.startLifetime = lifetime;
        system.startSpeed = speed;
        system.startSize = size;
        system.gravityModifier = gravity;
        system.velocityOverLifetime = velocity;
        system.shape = Engine::EmitShape::Edge;
        // The particles start along an edge: a spread of 0.1 gives a length of 0.2.
        system.shapeLength = spread * 2;
        // In world space, particles already in the air stay on their path when the holder is
        // carried on.
        system.space = Engine::ParticleSpace::World;
        // The default look stays far below this cap: 30 a second living at most 0.8 s is about 24
        // at once.
        system.maxParticles = 200;
        auto& renderer = made->Add<Engine::ParticleSystemRenderer>();
        renderer.sprite = sprite;
        renderer.SetSortingOrder(sortingOrder);
        system.Stop(true, Engine::ParticleStop::StopEmittingAndClear);
    }
    made->SetHideFlags(Engine::HideFlags::DontSave);
    // Position and angle are set on a prefab's copy too, replacing its own; a particleScale of 1
    // leaves its scale alone.
    made->GetTransform().SetLocalPosition(at);
    made->GetTransform().SetLocalEulerAngles({0, 0, zeroRotation ? 0.f : angle});
    if (particleScale != 1)
        made->GetTransform().SetLocalScale({particleScale, particleScale, particleScale});
    effect = Ref<Engine::SceneObject>(made);
    particleSys = made->GetInChildren<Engine::ParticleSystem>(true);
    if (particleSys && !AllZero(color))
        particleSys->startColor = color;
    if (particleSys && playOnAwake)
        particleSys->Play();
}

MW_REGISTER(MWEInstantiateParticleSystem, Core::MWBehaviour) {
    using F = MWEInstantiateParticleSystem;
    // Fields and names are paired by position, so a new field goes at the same place in both
    // lists.
    type.Fields<&F::particlePrefab, &F::particleScale, &F::playOnAwake, &F::zeroRotation, &F::color, &F::sprite,
                &F::rate, &F::lifetime, &F::speed, &F::size, &F::gravity, &F::spread, &F::velocity, &F::at, &F::angle,
                &F::loop, &F::sortingOrder>("particlePrefab", "particleScale", "playOnAwake", "zeroRotation", "color",
                                            "sprite", "rate", "lifetime", "speed", "size", "gravity", "spread",
                                            "velocity", "at", "angle", "loop", "sortingOrder");
}

} // namespace Mirrowen::Extensions
