// The cupcake wheel: a tap sets it turning slowly, with its tune, and a tap stops it where it is; its cupcake
// holders stay upright as it turns. Turning or not is kept across restarts.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBakeryCupcakeWheel : public MWInteractive {
public:
    static constexpr float TurnTime = 8; // seconds a turn

    std::vector<Ref<Engine::SceneObject>> supports;
    Ref<Engine::AudioClip> sound;
    Ref<Engine::SceneObject> wheel;
    bool isOn = false;

protected:
    void WhenStarted() override;
    void EachFrame() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCBakeryCupcakeWheel);
    OwnSound tune;
};

} // namespace Mirrowen::Locations
