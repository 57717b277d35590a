/*
 * Plays a particle effect at a press, clamps the nozzle's position into a rectangle while it is
 * held, and sets its body's drag at release.
 */
#include "locations/airport/cabin/spray_nozzle.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCAirportFullHose::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // `ps` goes first; the effect among the children is looked up only without it.
    if (ps)
        ps->Play();
    else if (Ref<Extensions::MWEInstantiateParticleSystem> spray =
                 GetInChildren<Extensions::MWEInstantiateParticleSystem>(true))
        spray->Play();
}

void MWCAirportFullHose::OnPointerHold(Ref<MWBehaviour>, Vec2) {
    if (!maxPoints || !minPoints)
        return;
    // The corners are read anew on each call, so they may move. std::clamp needs lo <= hi on both
    // axes: with x from -2 to 3, a nozzle at 4 goes back to 3.
    const Vec3 hi = maxPoints->GetTransform().Position(), lo = minPoints->GetTransform().Position();
    const Vec3 p = GetTransform().Position();
    GetTransform().SetPosition({std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), p.z});
}

void MWCAirportFullHose::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (auto body = Get<Engine::Rigidbody2D>())
        body->SetDrag(1.5f);
}

MW_COMPONENT(MWCAirportFullHose, MWInteractive, maxPoints, minPoints, hoseSocketTag, ps);

} // namespace Mirrowen::Locations
