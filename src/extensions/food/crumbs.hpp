// The crumb burst at a mouth: a short puff of the food's colour, also shown by cutlery and ladles.
#pragma once

#include <cstdint>

#include "core/objects/mw_behaviour.hpp"
#include "engine/math/vec.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEFoodParticle : public Core::MWBehaviour {
public:
    // A copy of the pool manager's crumb template at position (just in front of it), drawn on that sorting layer and
    // order in shades around color, gone after 0.5 s.
    static void ShowFoodParticle(Engine::Vec3 position, std::int32_t sortingLayerID, int sortingOrder,
                                 Engine::Color color);

private:
    MW_REFLECTED(MWEFoodParticle);
};

} // namespace Mirrowen::Extensions
