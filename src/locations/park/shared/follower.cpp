/*
 * Reads this object's world position once a frame and writes it to each target that resolves to a
 * transform, skipping the others and leaving rotation alone.
 */
#include "locations/park/shared/follower.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1FollowMe::EachFrame() {
    const Vec3 here = WorldPosition3();
    for (const Core::RComponent& target : targets)
        if (Ref<Engine::Transform> t = target.GetTarget<Engine::Transform>())
            t->SetPosition(here);
}

MW_COMPONENT(MWCBrisko1FollowMe, MWBehaviour, targets);

} // namespace Mirrowen::Locations
