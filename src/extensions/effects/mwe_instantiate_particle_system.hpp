// Makes a particle effect from a template (`particlePrefab`, as "food/stream") under its own object when it is
// created, so that streams, bursts and sparkles are never part of a room's save and come back with the object.
// Other behaviours take the effect's particle system from it.
#pragma once

#include <string>
#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "engine/particles/particle_system.hpp"

namespace Mirrowen::Extensions {

class MWEInstantiateParticleSystem : public Core::MWBehaviour {
public:
    std::string particlePrefab; // a template of templates/
    bool playOnAwake = false;
    bool zeroRotation = false;
    // The first particle system below takes `color`; with applyToChildren the others take childrenColors in turn
    // (or `color` where an entry is missing or all zero). All four channels 0 keeps the template's colours.
    bool applyToChildren = false;
    std::vector<Engine::Color> childrenColors;
    Engine::Color color{0, 0, 0, 0};

    // A template of the running content as an inactive object of no scene, to copy from; null when it cannot be
    // read (logged).
    static Engine::SceneObject* ReadTemplate(const std::string& name);

    Ref<Engine::ParticleSystem> ParticleSystem() const { return particleSys; }
    operator Ref<Engine::ParticleSystem>() const { return particleSys; }

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(MWEInstantiateParticleSystem);
    Ref<Engine::ParticleSystem> particleSys;
};

} // namespace Mirrowen::Extensions
