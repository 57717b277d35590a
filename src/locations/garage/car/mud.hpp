// The mud on a car: its pictures show as muddy as `mudy` says (1 fully muddy, 0 clean), at once or fading slowly
// while it is washed off.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGarageCarMud : public MWBehaviour {
public:
    std::vector<Ref<Engine::SpriteRenderer>> mudSprites;
    float mudy = 0;

    void UpdateMud();
    // Fades the mud down to `mudy`, 0.05 every tenth of a second; each call fades alongside the ones before.
    void SlowUpdateMud();

private:
    MW_REFLECTED(MWCGarageCarMud);
    Engine::Routine Fade();
};

} // namespace Mirrowen::Locations
