// The way to give an object a particle effect of its own: sparkles on a wand, steam over a kettle, bubbles over a
// bath. It copies the effect's template (templates/<group>/<name>), or builds one from its own look, under its own
// object when created, scaled and coloured, playing at once or
// when asked, and never saved with the room. Other components reach the effect's particle system through it.
//
//   Ref<ParticleSystem> ps = Get<MWEInstantiateParticleSystem>()->ParticleSystem();
//   if (ps && !ps->IsPlaying()) ps->Play();
#pragma once

#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Engine {
class ParticleSystem;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {

class MWEInstantiateParticleSystem : public Core::MWBehaviour {
public:
    Engine::Ref<Engine::SceneObject> particlePrefab;
    float particleScale = 1; // given to the effect's ParticleScaler
    bool playOnAwake = false;
    bool zeroRotation = false;
    bool applyToChildren = false; // colour the effect's other systems too
    std::vector<Engine::Color> childrenColors;
    Engine::Color color{0, 0, 0, 0}; // all four 0: the template's colours

    // Without a template the effect is built from this look: world units, seconds, degrees about z (0 is up).
    Engine::Ref<Engine::Sprite> sprite;
    float rate = 30;
    int maxParticles = 200;
    float duration = 1; // seconds of one cycle; a one-shot emits for this long
    Engine::MinMax lifetime{0.5f, 0.8f};
    Engine::MinMax speed{2, 3};
    Engine::MinMax size{0.2f, 0.35f};
    float gravity = 0;
    float spread = 0.1f;   // the width of the line the particles start from, halved
    Engine::Vec3 velocity; // added to every particle
    Engine::Vec3 at;       // where the effect sits below its holder
    float angle = 0;
    bool loop = true;
    int sortingOrder = 0;

    // The effect's particle system: made at creation, or at the first ask on an object not switched on yet; none
    // without a template or a look.
    Engine::Ref<Engine::ParticleSystem> ParticleSystem();
    operator Engine::Ref<Engine::ParticleSystem>() { return ParticleSystem(); }
    // Start and stop the effect; nothing without one. With clear, the particles in the air go at once too.
    void Play();
    void Stop(bool clear = false);
    // Whether Play was asked for last rather than Stop; a save keeps nothing of it.
    bool isPlaying = false;

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(MWEInstantiateParticleSystem);
    void Create();
    Engine::SceneObject* BuildFromLook();
    Engine::Ref<Engine::ParticleSystem> particleSys;
    bool created = false;
};

} // namespace Mirrowen::Extensions
