// Particles that float in a room (bubbles, petals) and pop under a finger. While it listens, every finger that goes
// down anywhere is tested against the live particles of its system; each one under the finger disappears, with a
// little burst (a copy of the system's first sub-emitter) where it was. The toggles that own the effect switch the
// listening on and off; it never starts by itself.
#pragma once

#include <functional>

#include "core/objects/mw_behaviour.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/particles/particle_system.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

// What every room's popping particles share.
namespace Popping {
// Takes out at once every live particle of the system within half its size of the point (x and y, world units),
// telling `popped` the world position of each, in order; returns how many are left.
int PopAt(Engine::ParticleSystem& ps, Vec2 position, const std::function<void(Engine::Vec3)>& popped);
// A playing copy of the system's first sub-emitter at a world point under `parent`, with its emission on and without
// an identifier (a burst is never taken for a saved object); null when the system has no sub-emitter.
Engine::SceneObject* Burst(Engine::ParticleSystem& ps, Engine::Vec3 at, Engine::Transform& parent);
// A burst's sound outlives the burst under the nearest clickable above it, at the camera's depth.
void KeepSound(Ref<Core::MWAudioController> sound, const Engine::Component& burst);
} // namespace Popping

class MWCHomeOnClickParticle : public Core::MWBehaviour {
public:
    // The pending switch is cancelled, then listening starts after the delay (seconds) unless it is on already.
    void EnableListener(float delay);
    void DisableListener(float delay);
    // Switches after the delay whichever way it stands.
    void ModifyListener(float delay);

    bool IsEnabled() const { return isEnabled; }
    // The particles left after the last press had popped what it reached.
    int ParticlesCount() const { return particlesCount; }
    Ref<Engine::ParticleSystem> System() const { return ps; }
    // Pops every particle within half its size of the point (world units).
    void HandlePointerDown(Vec2 position);

protected:
    void WhenStarted() override;
    // A burst was put where a particle popped; it lasts as long as its own system plays.
    virtual void Popped(Engine::SceneObject& burst, float seconds);

private:
    MW_REFLECTED(MWCHomeOnClickParticle);
    Engine::Routine SetListener(float delay);

    Ref<Engine::ParticleSystem> ps;
    int particlesCount = 0;
    bool isEnabled = false;
};

// Sits on the burst that a popped particle leaves: plays its sound and takes the burst away once it has played.
class MWCHomeDestroyParticle : public Core::MWBehaviour {
public:
    Ref<Engine::AudioClip> sound;

    void DestroyMe(float delay);

private:
    MW_REFLECTED(MWCHomeDestroyParticle);
    Engine::Routine Destroy(float delay);
};

} // namespace Mirrowen::Locations
