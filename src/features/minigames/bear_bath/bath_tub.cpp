/*
 * Moves the water by scaling one layer at a time, a step each frame. Filling and Draining share
 * the slot named level, so starting one ends the other and the water turns round from where it
 * stands. OnShowerOn flips between them and starts or stops the waves.
 */
#include "features/minigames/bear_bath/bath_tub.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(MinigameController_BathTub, Engine::Behaviour, isOn, waters, speed, increaseDelay, decreaseDelay,
             isIncreasing, waveStates);

// Water already in the tub at the start drains after decreaseDelay, unless isIncreasing is set.
void MinigameController_BathTub::WhenStarted() {
    level.Restart(this, isIncreasing ? Filling() : Draining());
}

float MinigameController_BathTub::Level(std::size_t layer) const {
    return layer < waters.size() && waters[layer] ? waters[layer]->LocalScale().y : 0.f;
}

void MinigameController_BathTub::SetLevel(std::size_t layer, float value) {
    if (layer >= waters.size() || !waters[layer])
        return;
    const Vec3 s = waters[layer]->LocalScale();
    waters[layer]->SetLocalScale({s.x, value, s.z});
}

Routine MinigameController_BathTub::Filling() {
    isIncreasing = true;
    co_await Seconds(increaseDelay);
    std::size_t layer = 0;
    while (true) {
        // Full layers are passed over, so a fill that was broken off goes on where the water
        // stands. At a speed of 0.02 an empty layer takes 28 frames and ends at 0.56, just over
        // Full.
        while (layer < waters.size() && Level(layer) >= Full)
            ++layer;
        if (layer >= waters.size())
            co_return;
        SetLevel(layer, Level(layer) + Speed(layer));
        co_await NextFrame();
    }
}

Routine MinigameController_BathTub::Draining() {
    // Cleared before the wait, not after it: a shower turned on during the delay would otherwise
    // be turned away in OnShowerOn and the tub would still drain.
    isIncreasing = false;
    co_await Seconds(decreaseDelay);
    std::size_t layer = waters.size();
    while (true) {
        while (layer > 0 && Level(layer - 1) <= Empty)
            --layer;
        if (layer == 0)
            co_return;
        // Top layer first and at a quarter of the filling speed: 0.02 becomes 0.005 a frame, about
        // 110 frames from 0.56 down to Empty.
        SetLevel(layer - 1, Level(layer - 1) - Speed(layer - 1) / 4);
        co_await NextFrame();
    }
}

Routine MinigameController_BathTub::Waves() {
    // Besides having nothing to show, an empty list would make the remainder below divide by zero.
    if (waveStates.empty())
        co_return;
    std::size_t shown = 0;
    while (true) {
        for (std::size_t i = 0; i < waveStates.size(); ++i)
            if (waveStates[i])
                waveStates[i]->SetActive(i == shown);
        co_await Seconds(0.2f);
        shown = (shown + 1) % waveStates.size();
    }
}

void MinigameController_BathTub::OnShowerOn() {
    isOn = !isOn;
    if (!isOn) {
        // Waves runs without end and leaves one picture shown, so turning off must hide them all.
        for (auto& wave : waveStates)
            if (wave)
                wave->SetActive(false);
        waves.Stop();
        level.Restart(this, Draining());
        return;
    }
    if (isIncreasing)
        return;
    waves.Restart(this, Waves());
    level.Restart(this, Filling());
}

} // namespace Mirrowen::Features
