/*
 * Creates the effect once, either in WhenCreated or earlier if ParticleSystem, Play or Stop is
 * called first. Create copies the template or has BuildFromLook assemble an object, then applies
 * position, scale, sorting layer and colours before any playing starts. The created flag guards
 * against a second effect, and particleSys is what the other methods act on. isPlaying records the
 * last request, not the state of the particles.
 */
#include "extensions/effects/particle_effect.hpp"

#include "extensions/effects/particle_scaler.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/particles/particle_system_renderer.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/trail_renderer.hpp"

namespace Mirrowen::Extensions {

using Engine::Ref;

namespace {
bool IsZero(Engine::Color c) {
    return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0;
}
} // namespace

Engine::SceneObject* MWEInstantiateParticleSystem::BuildFromLook() {
    auto* made = new Engine::SceneObject("Effect");
    made->GetTransform().SetParent(&GetTransform(), false);
    auto& system = made->Add<Engine::ParticleSystem>();
    // Starting is left to Create and Play, which keep isPlaying in step.
    system.playOnAwake = false;
    system.loop = loop;
    system.duration = duration;
    system.rateOverTime = rate;
    system.startLifetime = lifetime;
    system.startSpeed = speed;
    system.startSize = size;
    system.gravityModifier = gravity;
    system.velocityOverLifetime = velocity;
    system.shape = Engine::EmitShape::Edge;
    system.shapeLength = spread * 2;
    system.space = Engine::ParticleSpace::World;
    system.maxParticles = maxParticles;
    auto& renderer = made->Add<Engine::ParticleSystemRenderer>();
    renderer.sprite = sprite;
    renderer.SetSortingOrder(sortingOrder);
    system.Stop(true, Engine::ParticleStop::StopEmittingAndClear);
    made->GetTransform().SetLocalEulerAngles({0, 0, zeroRotation ? 0.f : angle});
    return made;
}

// An earlier call of ParticleSystem may have made the effect already.
void MWEInstantiateParticleSystem::WhenCreated() {
    if (!created)
        Create();
}

// May create the effect as a side effect. After one attempt without a template or sprite it keeps
// returning null and does not try again; a destroyed component makes nothing new.
Ref<Engine::ParticleSystem> MWEInstantiateParticleSystem::ParticleSystem() {
    if (!created && !IsDestroyed())
        Create();
    return particleSys;
}

// The request is noted even when there is no effect to play.
void MWEInstantiateParticleSystem::Play() {
    isPlaying = true;
    if (ParticleSystem())
        particleSys->Play();
}

void MWEInstantiateParticleSystem::Stop(bool clear) {
    isPlaying = false;
    if (ParticleSystem())
        particleSys->Stop(true,
                          clear ? Engine::ParticleStop::StopEmittingAndClear : Engine::ParticleStop::StopEmitting);
}

void MWEInstantiateParticleSystem::Create() {
    created = true;
    // A template takes precedence when a sprite is set too.
    if (!particlePrefab && !sprite)
        return;
    Engine::SceneObject* effect =
        particlePrefab ? Engine::SceneObject::Instantiate(*particlePrefab, &GetTransform()) : BuildFromLook();
    // Templates wait hidden in the scene; the copy is live from the start, so its systems count as active.
    effect->SetActive(true);
    effect->GetTransform().SetLocalPosition(at);
    if (particlePrefab && zeroRotation)
        effect->GetTransform().SetLocalEulerAngles({0, 0, 0});
    // A built effect has no ParticleScaler, so its transform is scaled here; a copied template is
    // scaled through the scaler on its root, if it has one.
    if (!particlePrefab && particleScale != 1)
        effect->GetTransform().SetLocalScale({particleScale, particleScale, particleScale});
    if (Ref<ParticleScaler> scaler = effect->Get<ParticleScaler>())
        scaler->Scale(particleScale);
    effect->SetHideFlags(Engine::HideFlags::DontSave);
    particleSys = effect->Get<Engine::ParticleSystem>();
    // Only a copied template passes on a sorting layer; a built effect keeps its renderer's own.
    if (Ref<Engine::ParticleSystemRenderer> mine = effect->Get<Engine::ParticleSystemRenderer>())
        if (Ref<Engine::ParticleSystemRenderer> theirs =
                particlePrefab ? particlePrefab->Get<Engine::ParticleSystemRenderer>() : nullptr)
            mine->SetSortingLayerId(theirs->SortingLayerId());
    if (!IsZero(color)) {
        std::size_t i = 0;
        // The search starts at this object, so the first system found takes color even if it is
        // not the effect's. After that childrenColors[0] goes to the second system, and a missing
        // or all-zero entry falls back to color.
        for (const Ref<Engine::ParticleSystem>& ps : Owner().GetAllInChildren<Engine::ParticleSystem>(true)) {
            if (i == 0)
                ps->startColor = color;
            else if (i - 1 < childrenColors.size() && !IsZero(childrenColors[i - 1]))
                ps->startColor = childrenColors[i - 1];
            else
                ps->startColor = color;
            if (!applyToChildren)
                break;
            ++i;
        }
    }
    if (playOnAwake && particleSys) {
        particleSys->Play();
        isPlaying = true;
    }
}

MW_REGISTER(MWEInstantiateParticleSystem, Core::MWBehaviour) {
    using T = MWEInstantiateParticleSystem;
    MW_FIELDS(T, particlePrefab, particleScale, playOnAwake, zeroRotation, applyToChildren, childrenColors, color);
    MW_FIELDS(T, sprite, rate, maxParticles, duration, lifetime, speed, size, gravity, spread, velocity, at, angle,
              loop, sortingOrder);
    type.Field<&T::isPlaying>("isPlaying").NotStored();
}

} // namespace Mirrowen::Extensions
