/*
 * Multiplies speed, size, gravity, drift and trail width by the given factor, and remembers it in
 * prevScale so that the same factor twice in a row acts once.
 */
#include "extensions/effects/particle_scaler.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/particles/particle_system_renderer.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/trail_renderer.hpp"

namespace Mirrowen::Extensions {

// A start speed of 2 to 3 becomes 4 to 6 after Scale(2) and 12 to 18 after a further Scale(3). The
// object's own local scale is set to the factor instead of multiplied. Zero and negative factors
// are stored in particleScale but change nothing else.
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

MW_REGISTER(ParticleScaler, Engine::Behaviour) {
    MW_FIELDS(ParticleScaler, particleScale, alsoScaleGameobject);
    type.Operation<&ParticleScaler::Scale>("Scale");
}

} // namespace Mirrowen::Extensions
