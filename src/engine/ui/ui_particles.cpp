/*
 * Registers the particle widget with its sprite and its need of a ParticleSystem.
 */
#include "engine/ui/ui_particles.hpp"

#include "engine/particles/particle_system.hpp"

namespace Mirrowen::Engine {

MW_REGISTER(UIParticles, Graphic) {
    MW_FIELDS(UIParticles, sprite)
    type.Requires<ParticleSystem>();
}

} // namespace Mirrowen::Engine
