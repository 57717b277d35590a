// The jetty's planks: a narrow surface that keeps what is dropped on it from hanging over its ends. A thing that
// lands too near a guarded end is moved in by half its width and the margin, and set down on the planks.
#pragma once

#include "core/physics/mw_placement_collider.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class EdgeCollider2D;
}

namespace Mirrowen::Locations {

class MWCPlacementColliderHelper : public MWBehaviour {
public:
    float offset = 0;      // kept between a thing and a guarded end
    bool leftSide = false; // guard the left end instead of the right
    bool bothSide = false; // guard whichever end the thing is nearer
    Ref<Core::MWPlacementCollider> placementCollider;
    Ref<Engine::EdgeCollider2D> eCollider;

    void AdjustPosition(Ref<MWBehaviour> sender, const Engine::Collision2D& collision);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCPlacementColliderHelper);
};

} // namespace Mirrowen::Locations
