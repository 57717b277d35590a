/*
 * Reads a template by name, copies it under this object and discards the original, all while the
 * object is being created. The copy is placed, turned and coloured first, then switched on, and
 * played last if playOnAwake is set. Its particle system is kept in particleSys for other
 * behaviours, and stays null when the name is empty or the template cannot be read.
 */
#include "extensions/effects/mwe_instantiate_particle_system.hpp"

#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/scene_reader.hpp"

namespace Mirrowen::Extensions {

namespace {
bool AllZero(Engine::Color c) {
    return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0;
}
} // namespace

// The caller has to dispose of the result, as WhenCreated does once it has its copy.
Engine::SceneObject* MWEInstantiateParticleSystem::ReadTemplate(const std::string& name) {
    Engine::SceneLoader* loader = Engine::SceneLoader::Current();
    Engine::SceneObject* original = loader ? loader->Reader().ReadTemplate(name) : nullptr;
    if (!original)
        Engine::LogWarning("no template {}", name);
    return original;
}

void MWEInstantiateParticleSystem::WhenCreated() {
    if (particlePrefab.empty())
        return;
    Engine::SceneObject* original = ReadTemplate(particlePrefab);
    if (!original)
        return;
    Engine::SceneObject* effect = Engine::SceneObject::Instantiate(*original, &GetTransform());
    Engine::DestroyImmediate(*original);
    // Added to the flags the copy already has, so none of those are lost.
    effect->SetHideFlags(effect->HideFlags() | Engine::HideFlags::DontSave);
    effect->GetTransform().SetLocalPosition({0, 0, 0});
    if (zeroRotation)
        effect->GetTransform().SetLocalRotation(Engine::Quat::Identity());
    particleSys = effect->GetInChildren<Engine::ParticleSystem>(true);
    if (!AllZero(color)) {
        const std::vector<Ref<Engine::ParticleSystem>> systems = Owner().GetAllInChildren<Engine::ParticleSystem>(true);
        for (std::size_t i = 0; i < systems.size(); ++i) {
            if (i > 0 && !applyToChildren)
                break;
            Engine::Color c = color;
            // Entry 0 belongs to the second system. With three systems and one entry, the first
            // takes color, the second childrenColors[0] and the third color again.
            if (i > 0 && i - 1 < childrenColors.size() && !AllZero(childrenColors[i - 1]))
                c = childrenColors[i - 1];
            systems[i]->startColor = c;
        }
    }
    effect->SetActive(true);
    if (playOnAwake && particleSys)
        particleSys->Play();
}

MW_REGISTER(MWEInstantiateParticleSystem, MWBehaviour) {
    using P = MWEInstantiateParticleSystem;
    type.Fields<&P::particlePrefab, &P::playOnAwake, &P::zeroRotation, &P::applyToChildren, &P::childrenColors,
                &P::color>("particlePrefab", "playOnAwake", "zeroRotation", "applyToChildren", "childrenColors",
                           "color");
}

} // namespace Mirrowen::Extensions
