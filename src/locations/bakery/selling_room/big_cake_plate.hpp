// The big cake plate of the selling room: it takes only a big cake, known by its name, and every other thing a finger
// brings to it slides off.
#pragma once

#include <string>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBigCakeSockets : public MWBehaviour {
public:
    std::string ignore_Name = "BigCake"; // what the name of a thing it takes holds, in the same letters

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(MWCBigCakeSockets);
    bool Refuses(Ref<MWDraggableObject> draggable, Vec2 position);
    Ref<MWSocket> socket;
};

} // namespace Mirrowen::Locations
