// A particle holder: it makes its particle effect when it is created, as a child that the room save leaves out, so
// that a carried tool keeps its foam, water or dust puff across a restart. The effect is a copy of particlePrefab
// when one is set (a hidden effect object beside the room's things), otherwise a system built from the look below.
// Callers play and stop ParticleSystem(); the holder never starts it on its own unless playOnAwake.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "core/objects/r_game_object.hpp"
#include "engine/math/vec.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Engine::Ref;
using Engine::Vec2;
using Engine::Vec3;

class MWEInstantiateParticleSystem : public Core::MWBehaviour {
public:
    Core::RGameObject particlePrefab;
    float particleScale = 1;
    bool playOnAwake = false;
    bool zeroRotation = false;
    Engine::Color color{0, 0, 0, 0}; // all zero keeps the effect's own colour

    // The look of a built effect, in world units and seconds.
    Ref<Engine::Sprite> sprite;
    float rate = 30;
    Engine::MinMax lifetime{0.5f, 0.8f};
    Engine::MinMax speed{2, 3};
    Engine::MinMax size{0.2f, 0.35f};
    float gravity = 0;
    float spread = 0.1f; // radius of the circle the particles start from
    Vec3 velocity;       // added to every particle
    Vec3 at;             // where the effect sits below the holder
    float angle = 0;     // the direction particles fly, degrees about z (0 is up)
    bool loop = true;
    int sortingOrder = 0;

    // The effect, made on first use when the prefab was not yet bound at creation.
    Ref<Engine::ParticleSystem> ParticleSystem();
    operator Ref<Engine::ParticleSystem>() { return ParticleSystem(); }

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWEInstantiateParticleSystem);
    void Make();
    Ref<Engine::ParticleSystem> particleSys;
    Ref<Engine::SceneObject> effect;
};

} // namespace Mirrowen::Extensions
