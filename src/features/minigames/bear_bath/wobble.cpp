/*
 * Rocks a tool once at the start and again after random pauses, until other code, such as a
 * bottle's release, sets pressed.
 */
#include "features/minigames/bear_bath/wobble.hpp"

#include "engine/math/random.hpp"
#include "engine/object/transform.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(Bounce, Engine::Behaviour, pressed);

void Bounce::WhenStarted() {
    Engine::StartRoutine(*this, Wobbling());
}

// The legs join at -5 and 5 degrees and end at the starting angle, so nothing jumps.
Routine Bounce::Wobble() {
    Engine::Transform& t = GetTransform();
    const auto turn = [&](float a) { t.SetLocalEulerAngles({1, 1, a}); };
    co_await OverAngle(0.15f, 1, -5, turn);
    co_await OverAngle(0.15f, -5, 5, turn);
    co_await OverAngle(0.15f, 5, 1, turn);
}

Routine Bounce::Wobbling() {
    co_await Wobble();
    float delay = static_cast<float>(Engine::GameRandom().Range(5, 10));
    while (!pressed) {
        co_await Seconds(delay);
        // Tested again because the tool may have been used during the pause.
        if (pressed)
            co_return;
        co_await Wobble();
        delay = static_cast<float>(Engine::GameRandom().Range(5, 10));
    }
}

} // namespace Mirrowen::Features
