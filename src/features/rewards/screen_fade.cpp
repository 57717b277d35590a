#include "features/rewards/screen_fade.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(FadeInOut, Engine::Behaviour, img, _hideBanner);

void FadeInOut::WhenStarted() {
    if (!instance)
        instance = Ref<FadeInOut>(this);
}

void FadeInOut::OnFadeIn() {
    if (img)
        Engine::Tween::Fade(*img, 1, FadeInTime).Children(false).Unscaled();
    if (!_bannerHideHandle.IsHeld() && _hideBanner)
        _bannerHideHandle = _hideBanner->GetHandle();
}

void FadeInOut::OnFadeOut() {
    if (img)
        Engine::Tween::Fade(*img, 0, FadeOutTime).Children(false).Unscaled();
    _bannerHideHandle.Dispose();
}

// The banner must not stay hidden for the rest of the run because the fade went with its scene.
void FadeInOut::WhenDestroyed() {
    if (img)
        Engine::Tween::Stop(*img);
    _bannerHideHandle.Dispose();
}

} // namespace Mirrowen::Features
