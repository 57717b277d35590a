// Makes its own copy of a particle template under itself when it is created, so that several objects can share one
// template (sawdust, a camera's flash, the sparkle of a gift) and still play and stop their own. The template is a
// hidden object of the scene.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

class MWEInstantiateParticleSystem : public Core::MWBehaviour {
public:
    Engine::Ref<Engine::SceneObject> particleTemplate;
    Engine::Vec3 offset; // of the copy, local

    // The copy's particle system; none without a template.
    Engine::Ref<Engine::ParticleSystem> particleSys;

    void Play();
    void Stop();

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(MWEInstantiateParticleSystem);
};

} // namespace Mirrowen::Extensions
