/*
 * Creates the particle copy once and keeps its particle system for Play and Stop, which do nothing
 * when there is none.
 */
#include "extensions/household/mwe_instantiate_particle_system.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

void MWEInstantiateParticleSystem::WhenCreated() {
    if (!particleTemplate)
        return;
    Engine::SceneObject& copy = *Engine::SceneObject::Instantiate(*particleTemplate, &GetTransform());
    // The copy is made anew whenever the component is created, so a saved one would come back as a
    // second copy.
    copy.SetHideFlags(Engine::HideFlags::DontSave);
    copy.GetTransform().SetLocalPosition(offset);
    // Switched on only after the offset is set, so it does not become active in the wrong place.
    copy.SetActive(true);
    particleSys = copy.Get<Engine::ParticleSystem>();
}

void MWEInstantiateParticleSystem::Play() {
    if (particleSys)
        particleSys->Play();
}

void MWEInstantiateParticleSystem::Stop() {
    if (particleSys)
        particleSys->Stop();
}

MW_REGISTER(MWEInstantiateParticleSystem, Core::MWBehaviour) {
    type.Fields<&MWEInstantiateParticleSystem::particleTemplate, &MWEInstantiateParticleSystem::offset>(
        "particleTemplate", "offset");
}

} // namespace Mirrowen::Extensions
