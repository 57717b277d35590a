// A push button drawn as frames: a press plays them once and may rock the button to `angle` degrees and back, each
// way over `duration` seconds. The button takes no press until its frames or its rocking are done.
#include "core/clicking/mw_interactive.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Engine::Ref;
using Engine::Vec2;

class MWCMallButton : public Core::MWInteractive {
public:
    std::vector<Ref<Engine::Sprite>> sprites; // the first is the rest frame
    Ref<Engine::SpriteRenderer> spriteRenderer;
    float delay = 0;    // seconds per frame
    float angle = 0;    // degrees of the rocking; 0 does not rock
    float duration = 1; // seconds of each half of the rocking

    void PlayAnimation() {
        if (spriteRenderer && !sprites.empty() && sprites[0])
            Engine::StartRoutine(*this, Frame(0));
    }

private:
    MW_REFLECTED(MWCMallButton);

    void WhenStarted() override {
        Core::MWSharingHooks::onBeforeSave.Remove<&MWCMallButton::BeforeSave>(this);
        Core::MWSharingHooks::onBeforeSave.Add<&MWCMallButton::BeforeSave>(this);
        if (!sprites.empty() && spriteRenderer)
            spriteRenderer->SetSprite(sprites[0]);
    }
    void WhenDestroyed() override {
        MWInteractive::WhenDestroyed();
        Core::MWSharingHooks::onBeforeSave.Remove<&MWCMallButton::BeforeSave>(this);
    }

    void OnPointerDown(Ref<MWBehaviour>, Vec2) override {
        SetColliders(false);
        if (angle != 0) {
            StopAllRoutines();
            SetWorldRotation(0);
        }
        PlayAnimation();
        if (angle != 0)
            Engine::StartRoutine(*this, Rock(0, angle, 1));
    }

    // Each step is a routine of its own, as the frames were timed one by one.
    Engine::Routine Frame(int i) {
        const int next = i + 1;
        if (next >= static_cast<int>(sprites.size())) {
            spriteRenderer->SetSprite(sprites[0]);
            SetColliders(true);
            co_return;
        }
        spriteRenderer->SetSprite(sprites[next]);
        co_await Engine::Seconds(delay);
        if (spriteRenderer)
            Engine::StartRoutine(*this, Frame(next));
    }

    Engine::Routine Rock(float from, float to, int returns) {
        const double end = Engine::Now().time + duration;
        float d = std::fmod(to - from, 360.f);
        if (d < 0)
            d += 360;
        if (d > 180)
            d -= 360;
        while (Engine::Now().time < end) {
            const float t = std::clamp(1 - static_cast<float>(end - Engine::Now().time) / duration, 0.f, 1.f);
            SetWorldRotation(from + d * t);
            co_await Engine::NextFrame();
        }
        SetWorldRotation(to);
        if (returns > 0)
            Engine::StartRoutine(*this, Rock(to, from, returns - 1));
        else
            SetColliders(true);
    }

    void BeforeSave() {
        SetColliders(true);
        if (spriteRenderer && !sprites.empty() && sprites[0])
            spriteRenderer->SetSprite(sprites[0]);
    }
};
MW_REGISTER(MWCMallButton, Core::MWInteractive) {
    MW_FIELDS(MWCMallButton, sprites, spriteRenderer, delay, angle, duration);
    type.Operation<&MWCMallButton::PlayAnimation>("PlayAnimation");
}

} // namespace Mirrowen::Extensions
