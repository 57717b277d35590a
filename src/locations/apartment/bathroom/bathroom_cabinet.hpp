// The bathroom cabinet: its door, opened by a tap, is drawn in front of what stands around it, and drawn behind it
// again once shut, so that the shelves inside show only while it is open.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class SortingGroup;
}
namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCApartmentSortingGroupChanger : public MWBehaviour {
public:
    int sortingClosed = 0, sortingOpen = 0;

protected:
    void WhenStarted() override;

private:
    void Clickable_OnPointerDown();

    Required<MWClickableObject> clickable{this};
    Required<Engine::SortingGroup> sortingGroup{this};
    Required<Extensions::MWEClickObjectAnimation> anim{this};
};

} // namespace Mirrowen::Locations
