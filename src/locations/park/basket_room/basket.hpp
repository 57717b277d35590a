// The basket: a ball that lands on its bottom goes into the lowest of its places that can take it, the score flag
// climbs one level for each ball in and comes down one for each ball out, and the balls above a gap slide down into
// it. The level is counted again from what the places hold at start and after every load.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWPlacementCollider;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCBrisko1BasketHolder : public MWBehaviour {
public:
    Ref<Engine::Transform> moveTarget; // the flag that climbs the levels
    Ref<Core::MWPlacementCollider> placement;
    std::vector<Ref<MWSocket>> sockets; // lowest first
    std::vector<Vec2> targetLevels;     // the flag's world places, by level
    int count = 0;

    // Into the first place that can take it; false when none can.
    bool ReceiveItem(MWDraggableObject& draggable);

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    void Landed(const Engine::Collision2D& collision);
    void LevelUp();
    void Left();
    void MoveTo(int level);
    void Compact();
    void Recount();
};

} // namespace Mirrowen::Locations
