// The sale sign in the souvenir shop: each tap raises its discount by ten percent, from ninety back to ten.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class WorldText;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCMuseumSaleStand : public MWInteractive {
public:
    static constexpr const char* TextLayer = "S_INTERACTIVE";
    static constexpr int TextOrder = 13;

    int sale = 0; // percent
    Ref<Engine::WorldText> salePercentage3D;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
};

} // namespace Mirrowen::Locations
