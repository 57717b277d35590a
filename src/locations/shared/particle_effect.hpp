// An effect that a machine plays: steam, heat, bubbles, drips, a spray. The component is kept with the room; the
// particle system it makes below itself when created is not, so that a room comes back with the effect ready and
// idle. Its settings are those of the particles it makes; times are seconds, sizes and speeds world units.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite.hpp"

namespace Mirrowen::Locations {

using Engine::Ref;

class ParticleEffect : public Core::MWBehaviour {
public:
    Ref<Engine::Sprite> sprite;
    Engine::Color color = Engine::Color::White();
    float rate = 10; // particles a second
    int maxParticles = 200;
    bool loop = true;
    float duration = 1;
    Engine::MinMax lifetime{1, 1};
    Engine::MinMax speed{1, 1};
    Engine::MinMax size{0.3f, 0.3f};
    float gravity = 0;
    float shapeLength = 0; // 0 a point, else an edge this long
    Engine::Vec3 drift;    // added to every particle's velocity
    int sortingOrder = 20;
    bool isPlaying = false; // set by Play and cleared by Stop; a room saved with it set plays it again

    // Made at creation, or at the first ask on an object not yet switched on.
    Ref<Engine::ParticleSystem> System();
    void Play();
    // Stops emitting; with clear, the particles in the air go at once too.
    void Stop(bool clear = false);

protected:
    void WhenCreated() override;

private:
    void Build();
    Ref<Engine::ParticleSystem> system;
};

} // namespace Mirrowen::Locations
