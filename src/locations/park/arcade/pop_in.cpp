/*
 * Scales a thing from one size to another with a named tween and raises onScaled at the end.
 */
#include "locations/park/arcade/pop_in.hpp"

#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1SpawnAnimation::PlayAnimationScale(Vec3 from, Vec3 to, float seconds, Engine::Ease ease) {
    GetTransform().SetLocalScale(from);
    // No tween starts in this case, so onScaled is not raised either.
    if (isPlaying)
        return;
    Ref<MWCBrisko1SpawnAnimation> self(this);
    Engine::Tween::Scale(*this, to, seconds).Local().Ease(ease).Name(ScaleTween).OnComplete([self] {
        // The component may be gone by the time the tween ends, so the reference is tested first.
        if (self)
            self->onScaled.Raise(Ref<MWBehaviour>(self));
    });
}

void MWCBrisko1SpawnAnimation::StopAnimationScale() {
    if (isPlaying)
        Engine::Tween::Stop(*this, ScaleTween);
}

MW_COMPONENT(MWCBrisko1SpawnAnimation, MWBehaviour, scalefrom, scaleto, time, easetype, isPlaying);

} // namespace Mirrowen::Locations
