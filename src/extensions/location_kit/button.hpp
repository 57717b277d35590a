// A push button drawn as frames: a press plays them once and may rock the button to `angle` degrees and back, each
// way over `duration` seconds. The button takes no press until its frames or its rocking are done.
#pragma once

#include <cmath>
#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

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
        if (!sprites.empty() && spriteRenderer)
            spriteRenderer->SetSprite(sprites[0]);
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

    // The rocking's first pose is where it stands, so its first step comes a frame later.
    Engine::Routine Rock(float from, float to, int returns) {
        float d = std::fmod(to - from, 360.f);
        if (d < 0)
            d += 360;
        if (d > 180)
            d -= 360;
        if (duration > 0)
            co_await Over(duration, [&](float t) { SetWorldRotation(from + d * t); });
        SetWorldRotation(to);
        if (returns > 0)
            Engine::StartRoutine(*this, Rock(to, from, returns - 1));
        else
            SetColliders(true);
    }

    // Only a started button, as it stands at rest.
    void WhenSaving() override {
        if (!HasStarted())
            return;
        SetColliders(true);
        if (spriteRenderer && !sprites.empty() && sprites[0])
            spriteRenderer->SetSprite(sprites[0]);
    }
};

} // namespace Mirrowen::Extensions
