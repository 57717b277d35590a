// A decoration for the cake on the stand: a star or a candle for the top, a flower or a heart for a side. While it is
// carried, the free places of the cake where it could go show it pale.
#pragma once

#include <string>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBakeryDecorationGhostingEffectv2 : public MWInteractive {
public:
    std::vector<std::string> socketNames; // the places it shows on
    std::string socketTag = "Kitchen\\CakeToDecorate";

protected:
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCBakeryDecorationGhostingEffectv2);
    // The places it shows on now: every matching one on the stand, or those of the top tier for a single name.
    std::vector<Engine::SceneObject*> Places(bool freeOnly) const;

    Ref<MWSocket> cakeSocket;
};

} // namespace Mirrowen::Locations
