// The taxi sign on the car's roof: each tap lights it up or puts it out.
#pragma once

#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMuseumTaxi : public MWInteractive {
public:
    Ref<Engine::Sprite> onButton, offButton;

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCMuseumTaxi);
    bool isOn = false;
};

} // namespace Mirrowen::Locations
