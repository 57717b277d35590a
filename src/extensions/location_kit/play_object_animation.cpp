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

// Shuts an open door: one that rests away from its first frame, or is still on its way there. A shut door stays shut.
bool MWCMallPlayObjectAnimation::PlayInverseAnimation(float wait) {
    pending.Stop();
    if (!anim || anim->index == 0)
        return false;
    pending.Restart(this, ShutLater(wait < 0 ? delay : wait));
    return true;
}

Engine::Routine MWCMallPlayObjectAnimation::PlayLater(float seconds) {
    co_await Engine::Seconds(seconds);
    if (anim)
        anim->PlayAnimation(true);
}

// A door still opening finishes first, and then runs back.
Engine::Routine MWCMallPlayObjectAnimation::ShutLater(float seconds) {
    co_await Engine::Seconds(seconds);
    co_await Engine::Until([this] { return !anim || !anim->isPlaying; });
    if (anim && anim->index != 0)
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
