// The little chest sunk in the sea. A tap opens its lid or shuts it; open, it is drawn in front of what lies around
// it, and shut it goes back to its place among them.
#pragma once

#include "extensions/animation/frame_animation.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class SortingGroup;
}

namespace Mirrowen::Locations {

class MWCBeachTreasureChestHelper : public Engine::Behaviour {
public:
    int targetSortingOrder = 14; // while open
    int defaultSortingOrder = 0;

protected:
    void WhenStarted() override;

private:
    void ChangeSortingOrder();
    void ResetSortingOrder();

    Ref<Engine::SortingGroup> group;
    Ref<Extensions::MWEClickObjectAnimation> anim;
};

} // namespace Mirrowen::Locations
