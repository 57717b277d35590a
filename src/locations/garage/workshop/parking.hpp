// Where a car stands when the game starts binds it to the station there: at a paint spot the spot's colour arrows
// paint this car, on the older lift's spot the lift lifts it (a car too many there goes out onto the street), and in
// the car wash's bay the wash shows this car's water, bubbles and sparkle. The bindings are made once, at the start.
#pragma once

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGarageParking : public MWBehaviour {
public:
    // World places of the stations, both ends excluded. The paint spots' height follows the paint shop's floor.
    struct Spot {
        float left, right;
    };
    static constexpr Spot PAINT_SPOT_1{188.84f, 189}, PAINT_SPOT_2{178.15f, 178.34f}, LIFT_SPOT{319.9f, 321.458f},
        CAR_WASH_SPOT{454.6f, 456.8f};
    static constexpr float PAINT_BOTTOM = 0.4f, PAINT_TOP = 1.37f;
    static constexpr Vec3 OUT_ON_THE_STREET{101.5f, 0.73f, 0};

    bool right = false;                // bound to picker1
    bool left = false;                 // bound to picker2
    Core::RComponent carWash;          // the car wash's MWCGarageCarWasher
    Core::RGameObject garage;          // the workshop's car holder: more than one car there is one too many
    Core::RGameObject exterior;        // where a car too many goes
    Core::RComponent pullUp;           // the older lift, MWCGaragePullUpMachine
    Core::RComponent picker1, picker2; // the paint spots' MWCGarageColorPicker
    bool ok = false;
    Ref<MWClickableObject> clickable;

protected:
    void WhenStarted() override;

private:
    void BindPaintSpot(const Core::RComponent& picker, bool& flag);
    void BindLift();
    void BindCarWash();
};

} // namespace Mirrowen::Locations
