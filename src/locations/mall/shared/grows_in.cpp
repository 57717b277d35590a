/*
 * Plays one scale tween in both directions, swapping its ends between enabling and disabling.
 */
#include "locations/mall/shared/grows_in.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCMallScaleOnEnable::WhenEnabled() {
    Grow(scaleFrom, scaleTo);
}

void MWCMallScaleOnEnable::WhenDisabled() {
    Grow(scaleTo, scaleFrom);
}

void MWCMallScaleOnEnable::Grow(Vec3 from, Vec3 to) {
    if (!target)
        return;
    // The scale jumps to its starting value first, so hiding halfway through the growth shrinks
    // from scaleTo, not from the size reached.
    target->GetTransform().SetLocalScale(from);
    Engine::Tween::Scale(*target, to, time);
}

MW_COMPONENT(MWCMallScaleOnEnable, MWBehaviour, target, scaleFrom, scaleTo, time);

} // namespace Mirrowen::Locations
