#include "extensions/location_kit/play_object_animation.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

// Every load plays it back, once the door has started.
void MWCMallPlayObjectAnimation::WhenLoaded() {
    if (HasStarted())
        PlayInverseAnimation(-1);
}

bool MWCMallPlayObjectAnimation::PlayAnimation(float wait) {
    pending.Stop();
    if (!anim || anim->index != 0)
        return false;
    pending.Restart(this, PlayLater(wait < 0 ? delay : wait));
    return true;
}

bool MWCMallPlayObjectAnimation::PlayInverseAnimation(float wait) {
    return PlayAnimation(wait);
}

Engine::Routine MWCMallPlayObjectAnimation::PlayLater(float seconds) {
    co_await Engine::Seconds(seconds);
    if (anim)
        anim->PlayAnimation(true);
}

void MWCMallPlayObjectAnimation::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!PlayInverseAnimation(-1) && anim)
        anim->PlayAnimation(true);
}

MW_REGISTER(MWCMallPlayObjectAnimation, Core::MWInteractive) {
    MW_FIELDS(MWCMallPlayObjectAnimation, anim, delay);
    type.Operation<&MWCMallPlayObjectAnimation::PlayAnimation>("PlayAnimation");
    type.Operation<&MWCMallPlayObjectAnimation::PlayInverseAnimation>("PlayInverseAnimation");
}

} // namespace Mirrowen::Extensions
