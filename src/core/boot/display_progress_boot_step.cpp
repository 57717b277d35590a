// Shows the loading screen and keeps it in step with the game scene's load until that reaches 0.9, which reads as
// "100%". The fill goes to an interface image, and to a row of beads drawn in the world: the first of them light up
// as the fill grows, and all of them at "100%".
#include <cmath>
#include <string>
#include <vector>

#include "core/boot/boot_step_base.hpp"
#include "core/boot/load_scene_boot_step.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/world_text.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace Mirrowen::Core {

class DisplayProgressBootStep : public BootStepBase {
public:
    Ref<LoadSceneBootStep> _loadSceneBootStep;
    Ref<Engine::SceneObject> _progressCanvas;
    Ref<Engine::Image> _progressImage;
    Ref<Engine::Text> _progressText;
    Ref<Engine::WorldText> _progressLabel;
    std::vector<Ref<Engine::SceneObject>> _progressBeads;

    Engine::Task<> RunAsync(BootRunner&) override { return Show(Engine::CancellationToken::WhenDestroyed(*this)); }

private:
    void SetText(const std::string& text) {
        if (_progressText)
            _progressText->text = text;
        if (_progressLabel)
            _progressLabel->text = text;
    }

    void SetFill(float fill) {
        if (_progressImage)
            _progressImage->SetFillAmount(fill);
        SetBeads(fill);
    }

    void SetBeads(float fill) {
        const auto lit = static_cast<std::size_t>(std::floor(std::min(fill, 1.f) * float(_progressBeads.size())));
        for (std::size_t i = 0; i < _progressBeads.size(); ++i)
            if (_progressBeads[i])
                _progressBeads[i]->SetActive(i < lit);
    }

    Engine::Task<> Show(Engine::CancellationToken cancel) {
        (void)cancel;
        if (_progressCanvas)
            _progressCanvas->SetActive(true);
        if (!_loadSceneBootStep)
            co_return;
        for (;;) {
            Engine::SceneLoad& load = _loadSceneBootStep->SceneLoad();
            if (load.IsDone())
                co_return;
            const float p = load.Progress();
            if (p > 0)
                SetFill(p + 0.099f);
            SetText(std::to_string(static_cast<int>(p * 90 / 0.9f)) + "%");
            if (load.Progress() >= 0.9f) {
                SetText("100%");
                SetBeads(1);
                co_return;
            }
            co_await Engine::NextFrame();
        }
    }

    MW_REFLECTED(DisplayProgressBootStep);
};
MW_COMPONENT(DisplayProgressBootStep, BootStepBase, _loadSceneBootStep, _progressCanvas, _progressImage, _progressText,
             _progressLabel, _progressBeads);

} // namespace Mirrowen::Core
