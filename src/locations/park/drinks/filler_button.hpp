// The drinks filler's button: its light is on, or its lever turned, while the stream runs.
#pragma once

#include <cstdint>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEWaterFiller;
}

namespace Mirrowen::Locations {

class MWCBrisko1WaterFillerButton : public MWBehaviour {
public:
    enum class Behaviour : std::int32_t { SetEnable = 0, Rotate = 1 };

    Ref<Engine::SpriteRenderer> spriteRenderer;
    Behaviour behaviour = Behaviour::SetEnable;
    Vec2 rotations;           // z angle while the stream runs (x) and while it does not (y)
    float rotationSpeed = 10; // degrees per second

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBrisko1WaterFillerButton);
    void Running() { Show(true); }
    void Stopped() { Show(false); }
    void Show(bool running);

    Ref<Extensions::MWEWaterFiller> waterFiller;
};

} // namespace Mirrowen::Locations
