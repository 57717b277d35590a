/*
 * Switches sprites from two routines in separate slots, so neither disturbs the other: one turns
 * the eye renderer on and off without end, the other steps the main renderer through the frames
 * after a press. The flapping routine raises isPlaying on entry and clears it on its way out, and
 * the press handler reads that flag before starting it.
 */
#include "locations/preschool/playground/parrot.hpp"

#include "engine/math/random.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCPreschoolParrot::WhenStarted() {
    spr = Get<Engine::SpriteRenderer>();
    if (GetTransform().ChildCount() > 0)
        eye = GetTransform().Child(0)->Owner().Get<Engine::SpriteRenderer>();
    blinking.Restart(this, Blink());
    isPlaying = false;
    if (eye)
        eye->SetEnabled(false);
}

Routine MWCPreschoolParrot::Blink() {
    for (;;) {
        co_await Seconds(Engine::GameRandom().Range(2.f, 6.f));
        if (eye)
            eye->SetEnabled(true);
        co_await Seconds(0.2f);
        if (eye)
            eye->SetEnabled(false);
    }
}

void MWCPreschoolParrot::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!isPlaying)
        flapping.Restart(this, FlapWings());
}

Routine MWCPreschoolParrot::FlapWings() {
    isPlaying = true;
    if (!sounds.empty())
        PlayOnce(*this,
                 sounds[static_cast<std::size_t>(Engine::GameRandom().Range(0, static_cast<int>(sounds.size())))]);
    const int n = static_cast<int>(frames.size());
    // Up through the pictures and back down; the last one stays for two steps.
    for (int i = 0; i < 2 * n; ++i) {
        // With n = 3 the index runs 0, 1, 2, 2, 1, 0; for i = 4 it is 6 - 1 - 4 = 1. An empty list
        // gives no steps at all.
        const int frame = i < n ? i : 2 * n - 1 - i;
        if (spr)
            spr->SetSprite(frames[static_cast<std::size_t>(frame)]);
        co_await Seconds(animationSpeed);
    }
    isPlaying = false;
}

MW_COMPONENT(MWCPreschoolParrot, MWInteractive, frames, animationSpeed, sounds);

} // namespace Mirrowen::Locations
