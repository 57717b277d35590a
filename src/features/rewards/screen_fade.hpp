// The full-screen fade around overlay scenes: a picture over the whole screen that goes dark and clears again. While
// dark it holds one handle on the shared counter that hides the banner, however often it is faded in. Callers reach
// it through `instance`, which may be empty: a missing fade only skips their fade steps.
#pragma once

#include "core/handles/ref_counter.hpp"
#include "engine/ui/image.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Features {

class FadeInOut : public Engine::Behaviour {
public:
    static constexpr float FadeInTime = 0.25f, FadeOutTime = 0.5f;

    // The first fade that started; a later one leaves it in place.
    static inline Ref<FadeInOut> instance;

    Ref<Engine::Image> img;
    Ref<Core::ScriptableHandle> _hideBanner;

    void OnFadeIn();
    void OnFadeOut();
    bool HoldsBannerHandle() const { return _bannerHideHandle.IsHeld(); }

    // The fade when there is one, else null.
    static FadeInOut* Find() { return instance ? instance.Get() : nullptr; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(FadeInOut);
    Core::RefCounter::Handle _bannerHideHandle;
};

} // namespace Mirrowen::Features
