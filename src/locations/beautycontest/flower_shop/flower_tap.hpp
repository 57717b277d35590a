// The flower shop's watering tap: a picture by it (the watering can, the tap's handle) turns the other way while the
// water runs, and back when it stops.
#pragma once

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBeautyContestFlipSpriteX : public MWBehaviour {
public:
    bool disabledFlipState = false;         // the mirroring while no water runs
    Core::RComponent rWaterFillerComponent; // the tap
    Core::RComponent rSpriteToFlip;         // a sprite renderer

protected:
    void WhenStarted() override;

private:
    void Flip(bool running);
    void HandleStart() { Flip(true); }
    void HandleStop() { Flip(false); }
};

} // namespace Mirrowen::Locations
