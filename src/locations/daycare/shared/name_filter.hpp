// A socket that takes only the things whose names hold one of its words, written exactly so; anything else falls.
#pragma once

#include <string>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAllowDraggablesWhitName : public MWBehaviour {
public:
    std::vector<std::string> list;

protected:
    void WhenStarted() override;

private:
    void Checking(Ref<MWDraggableObject> object);

    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
