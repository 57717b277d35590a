// The water of the tub: it fills in layers while the shower runs, with little waves, and drains slowly a while
// after it stops.
#pragma once

#include <vector>

#include "features/behaviour.hpp"

namespace Mirrowen::Features {

class MinigameController_BathTub : public Engine::Behaviour {
public:
    static constexpr float Full = 0.55f, Empty = 0.01f;

    bool isOn = false;
    std::vector<Ref<Engine::Transform>> waters; // bottom first; a layer's level is its y scale
    std::vector<float> speed;                   // per layer and frame while filling
    float increaseDelay = 0.5f;
    float decreaseDelay = 15;
    bool isIncreasing = false;
    std::vector<Ref<Engine::SceneObject>> waveStates;

    // The shower turns on or off.
    void OnShowerOn();
    float Level(std::size_t layer) const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MinigameController_BathTub);
    Routine Filling();
    Routine Draining();
    Routine Waves();
    void SetLevel(std::size_t layer, float level);
    float Speed(std::size_t layer) const { return layer < speed.size() ? speed[layer] : 0.f; }
    RoutineSlot level, waves;
};

} // namespace Mirrowen::Features
