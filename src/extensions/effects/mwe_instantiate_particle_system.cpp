#include "extensions/effects/mwe_instantiate_particle_system.hpp"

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

void MWEInstantiateParticleSystem::WhenCreated() {
    if (!particlePrefab)
        return;
    Engine::SceneObject* effect = Engine::SceneObject::Instantiate(*particlePrefab, &GetTransform());
    // Templates wait hidden in the scene; the copy is live from the start, so its systems count as active.
    effect->SetActive(true);
    effect->GetTransform().SetLocalPosition({0, 0, 0});
    if (zeroRotation)
        effect->GetTransform().SetLocalEulerAngles({0, 0, 0});
    if (Ref<ParticleScaler> scaler = effect->Get<ParticleScaler>())
        scaler->Scale(particleScale);
    effect->SetHideFlags(Engine::HideFlags::DontSave);
    particleSys = effect->Get<Engine::ParticleSystem>();
    if (Ref<Engine::ParticleSystemRenderer> mine = effect->Get<Engine::ParticleSystemRenderer>())
        if (Ref<Engine::ParticleSystemRenderer> theirs = particlePrefab->Get<Engine::ParticleSystemRenderer>())
            mine->SetSortingLayerId(theirs->SortingLayerId());
    if (!IsZero(color)) {
        std::size_t i = 0;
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
    if (playOnAwake && particleSys)
        particleSys->Play();
}

void ParticleScaler::Scale(float s) {
    particleScale = s;
    if (s <= 0 || s == prevScale)
        return;
    if (alsoScaleGameobject)
        GetTransform().SetLocalScale({s, s, s});
    for (const Ref<Engine::ParticleSystem>& ps : Owner().GetAllInChildren<Engine::ParticleSystem>()) {
        ps->startSpeed = {ps->startSpeed.min * s, ps->startSpeed.max * s};
        ps->startSize = {ps->startSize.min * s, ps->startSize.max * s};
        ps->gravityModifier *= s;
        ps->velocityOverLifetime = {ps->velocityOverLifetime.x * s, ps->velocityOverLifetime.y * s, 0};
    }
    for (const Ref<Engine::TrailRenderer>& trail : Owner().GetAllInChildren<Engine::TrailRenderer>())
        trail->widthMultiplier *= s;
    prevScale = s;
}

MW_REGISTER(MWEInstantiateParticleSystem, Core::MWBehaviour) {
    using T = MWEInstantiateParticleSystem;
    type.Fields<&T::particlePrefab, &T::particleScale, &T::playOnAwake, &T::zeroRotation, &T::applyToChildren,
                &T::childrenColors, &T::color>("particlePrefab", "particleScale", "playOnAwake", "zeroRotation",
                                               "applyToChildren", "childrenColors", "color");
}
MW_REGISTER(ParticleScaler, Engine::Behaviour) {
    type.Fields<&ParticleScaler::particleScale, &ParticleScaler::alsoScaleGameobject>("particleScale",
                                                                                      "alsoScaleGameobject");
    type.Operation<&ParticleScaler::Scale>("Scale");
}

} // namespace Mirrowen::Extensions
