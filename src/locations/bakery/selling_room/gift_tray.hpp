// A tray of the selling room that takes only the things whose names say what they are.
#pragma once

#include <string>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCSocketAcceptByString : public MWBehaviour {
public:
    std::vector<std::string> types; // parts of the names it takes, in any case

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(MWCSocketAcceptByString);
    bool Refuses(Ref<MWDraggableObject> draggable, Vec2 position);
    Ref<MWSocket> socket;
};

} // namespace Mirrowen::Locations
