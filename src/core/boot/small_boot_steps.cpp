// The boot's small steps over the interface: a picture that shows and fades away, the splash's graphics cleared
// before a transition, and objects that wait to be switched on until the boot reaches them.
#include <vector>

#include "core/boot/boot_step_base.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"

namespace Mirrowen::Core {

// Shows the picture, holds it, fades it and finishes only when the fade has had its time. With a
// delay of 1500 and a fade of 0.5 the task takes about 2 seconds.
class FadeImageBootStep : public BootStepBase {
public:
    int DelayMilliseconds = 1500;
    float FadeDuration = 0; // seconds, unscaled
    Ref<Engine::Image> Image;

    Engine::Task<> RunAsync(BootRunner&) override { return Fade(Engine::CancellationToken::WhenDestroyed(*this)); }

protected:
    // Hidden from creation on, so the picture does not show before the boot reaches this step.
    void WhenCreated() override {
        if (Image)
            Image->SetEnabled(false);
    }

private:
    Engine::Task<> Fade(Engine::CancellationToken cancel) {
        (void)cancel;
        if (Image)
            Image->SetEnabled(true);
        co_await Engine::UnscaledSeconds(float(DelayMilliseconds) / 1000.f);
        if (Image)
            Image->FadeAlpha(0, FadeDuration);
        // FadeAlpha is not awaited, so the step waits out the fade itself, cut to whole
        // milliseconds: 0.0015 seconds becomes 1 millisecond. Image is tested again after each
        // wait because it may have gone meanwhile.
        co_await Engine::UnscaledSeconds(float(static_cast<int>(FadeDuration * 1000)) / 1000.f);
        if (Image)
            Image->SetEnabled(false);
    }
    MW_REFLECTED(FadeImageBootStep);
};
MW_COMPONENT(FadeImageBootStep, BootStepBase, DelayMilliseconds, FadeDuration, Image);

// Makes the graphics transparent but leaves them enabled and in place, so the splash's object and
// whatever runs on it carry on.
class TransitionBootStep : public BootStepBase {
public:
    Ref<Engine::SceneObject> _splashAnimation;

    static void SetAlpha(Engine::Graphic& graphic, float alpha) { graphic.color.a = alpha; }

    Engine::Task<> RunAsync(BootRunner&) override {
        if (_splashAnimation)
            for (Ref<Engine::Graphic>& g : _splashAnimation->GetAllInChildren<Engine::Graphic>(false))
                SetAlpha(*g, 0);
        co_return;
    }

private:
    MW_REFLECTED(TransitionBootStep);
};
MW_COMPONENT(TransitionBootStep, BootStepBase, _splashAnimation);

// Switches the objects on in list order within one call, without waiting for a frame in between;
// empty entries are skipped.
class GameObjectActivationBootStep : public BootStepBase {
public:
    // Nothing here switches these off first, so they must be inactive in the scene beforehand for
    // the step to delay them.
    std::vector<Ref<Engine::SceneObject>> _lazyInitializeGameObjects;

    Engine::Task<> RunAsync(BootRunner&) override {
        for (const Ref<Engine::SceneObject>& o : _lazyInitializeGameObjects)
            if (o)
                o->SetActive(true);
        co_return;
    }

private:
    MW_REFLECTED(GameObjectActivationBootStep);
};
MW_COMPONENT(GameObjectActivationBootStep, BootStepBase, _lazyInitializeGameObjects);

} // namespace Mirrowen::Core
