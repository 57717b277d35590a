// The room's safe: it takes only money, and puts each note or coin in its middle.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHotelSafe : public Engine::Behaviour {
public:
    // Money is named so, in one of the ways the game writes it.
    static bool IsMoney(const std::string& name);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHotelSafe);
    bool IgnoreDraggable(Ref<MWDraggableObject> draggable, Vec2 position);
    void HandleRecieve(Ref<MWDraggableObject> draggable);

    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
