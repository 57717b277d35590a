// Plays the splash once the game scene's load has passed a tenth, and holds the boot until the splash has run its
// course or the game scene is ready to take its place, whichever comes first: the clouds cover the wait, they do not
// add to it. Its own readiness check, added to the activation step, holds only once its run is over.
#include <algorithm>

#include "core/boot/activate_scene_boot_step.hpp"
#include "core/boot/boot_step_base.hpp"
#include "core/boot/load_scene_boot_step.hpp"
#include "core/boot/splash_animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"

namespace Mirrowen::Core {

class CloudAnimationBootStep : public BootStepBase {
public:
    Ref<LoadSceneBootStep> _loadSceneBootStep;
    Ref<ActivateSceneBootStep> _activateSceneBootStep;
    Ref<SplashAnimation> _splashAnimation;
    Ref<Engine::SceneObject> _progressCanvas;
    Ref<Engine::AudioSource> _audioSource;

    bool CanLoad() const { return _canLoad; }

    Engine::Task<> RunAsync(BootRunner&) override { return Run(Engine::CancellationToken::WhenDestroyed(*this)); }

protected:
    void WhenCreated() override {
        if (_progressCanvas)
            _progressCanvas->SetActive(false);
        if (_activateSceneBootStep)
            _activateSceneBootStep->CanLoad.push_back(Check{Ref<CloudAnimationBootStep>(this)});
        if (_splashAnimation)
            _splashAnimation->FinishedAnimation.Add<&CloudAnimationBootStep::OnFinishedAnimation>(this);
    }

    void WhenDestroyed() override {
        if (_activateSceneBootStep) {
            auto& checks = _activateSceneBootStep->CanLoad;
            checks.erase(std::remove_if(checks.begin(), checks.end(),
                                        [this](const std::function<bool()>& f) {
                                            const Check* c = f.target<Check>();
                                            return c && c->step.Get() == this;
                                        }),
                         checks.end());
        }
    }

private:
    // Known by its step, so that the step can take it back.
    struct Check {
        Ref<CloudAnimationBootStep> step;
        bool operator()() const { return step && step->_canLoad; }
    };

    void OnFinishedAnimation() { _canContinue = true; }
    // The game scene read and waiting only to be let in.
    bool GameSceneReady() const { return _loadSceneBootStep && _loadSceneBootStep->SceneLoad().Progress() >= 0.9f; }

    Engine::Task<> Run(Engine::CancellationToken cancel) {
        (void)cancel;
        while (_loadSceneBootStep && _loadSceneBootStep->SceneLoad().Progress() <= 0.1f)
            co_await Engine::NextFrame();
        if (_progressCanvas)
            _progressCanvas->SetActive(true);
        if (_splashAnimation)
            _splashAnimation->Play();
        else
            _canContinue = true; // nothing to wait for
        if (_audioSource && _audioSource->Clip() && !_audioSource->IsPlaying())
            _audioSource->Play();
        while (!_canContinue && !GameSceneReady())
            co_await Engine::NextFrame();
        _canLoad = true;
    }

    MW_REFLECTED(CloudAnimationBootStep);
    bool _canLoad = false;
    bool _canContinue = false;
};
MW_COMPONENT(CloudAnimationBootStep, BootStepBase, _loadSceneBootStep, _activateSceneBootStep, _splashAnimation,
             _progressCanvas, _audioSource);

} // namespace Mirrowen::Core
