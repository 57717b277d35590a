// What a car tells the street's buttons while it is driven: in front of the workshop's door it lights the workshop's
// entrance, in front of the car wash the car wash's, at the tow spot the tow truck's button; driven away, it darkens
// them again. The buttons keep a list of the cars before them, so telling them every held frame does no harm.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGarageEntranceButton;
class MWCGarageCallTruckNew;

class MWCGarageCarDetectGate : public MWBehaviour {
public:
    struct Zone {
        float from, to; // the car's world x, both ends excluded
    };
    static constexpr Zone WORKSHOP_DOOR{100, 104}, CAR_WASH_DOOR{112, 118}, TOW_SPOT{77, 80};

    Core::RGameObject garageButton, carWashButton, truckButton;
    Ref<MWCGarageEntranceButton> garageEntranceButton, carWashEntranceButton;
    Ref<MWCGarageCallTruckNew> callTruckButton;
    Ref<MWClickableObject> clickable;

    bool Ready() const { return static_cast<bool>(clickable); }

protected:
    void WhenStarted() override;

private:
    Routine StartUp();
    void Held();

    RoutineSlot startUp;
};

} // namespace Mirrowen::Locations
