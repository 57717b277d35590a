/*
 * Checks once, at the start, where the car stands and binds it to the station there. WhenStarted
 * compares the place with fixed spots and calls a helper for each station, which does nothing if
 * its station is missing. Paint spots and the lift keep the first car they were given, while the
 * wash takes the latest.
 */
#include "locations/garage/workshop/parking.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/garage/car/car.hpp"
#include "locations/garage/car/paint.hpp"
#include "locations/garage/car_wash/control_panel.hpp"
#include "locations/garage/paint_shop/spray_gun.hpp"
#include "locations/garage/workshop/car_lift.hpp"

namespace Mirrowen::Locations {

namespace {

bool Inside(float v, MWCGarageParking::Spot spot) {
    return v > spot.left && v < spot.right;
}

} // namespace

void MWCGarageParking::WhenStarted() {
    clickable = Get<MWClickableObject>();
    // Read before BindLift, which may move the car: the car wash test below still goes by the
    // place it started from.
    const Vec2 at = WorldPosition();
    const bool paintHeight = at.y > PAINT_BOTTOM && at.y < PAINT_TOP;
    if (paintHeight && Inside(at.x, PAINT_SPOT_1))
        BindPaintSpot(picker1, right);
    if (paintHeight && Inside(at.x, PAINT_SPOT_2))
        BindPaintSpot(picker2, left);
    BindLift();
    if (Inside(at.x, CAR_WASH_SPOT))
        BindCarWash();
}

void MWCGarageParking::BindPaintSpot(const Core::RComponent& picker, bool& flag) {
    Ref<MWCGarageColorPicker> colours = picker.GetTarget<MWCGarageColorPicker>();
    if (!colours || colours->carColor)
        return;
    colours->carColor = Get<MWCGarageCarColor>();
    // Set only when this car really got the spot; a car that comes second leaves its flag as it
    // was.
    flag = true;
}

void MWCGarageParking::BindLift() {
    Ref<MWCGaragePullUpMachine> lift = pullUp.GetTarget<MWCGaragePullUpMachine>();
    if (!lift)
        return;
    // Whichever room is in view at the start: the game opens in its main menu, and a car standing on the lift's
    // spot is the lift's car all the same.
    Ref<Extensions::MWEClickObjectAnimation> lever = lift->rlewer.GetTarget<Extensions::MWEClickObjectAnimation>();
    if (!Inside(WorldPositionX(), LIFT_SPOT)) {
        // Cars may start in either order: one standing elsewhere switches the lever off only while
        // the lift has no car, and a car on the lift's spot switches it on again.
        if (lever && !lift->car)
            lever->SetEnabled(false);
        return;
    }
    if (lever)
        lever->SetEnabled(true);
    if (!lift->car)
        lift->car = Get<MWCGarageCarTire>();
    Engine::SceneObject* holder = garage;
    Engine::SceneObject* street = exterior;
    // A lone car makes the count 1 and stays; with a second the count is 2 and this car goes out.
    if (holder && street && holder->GetTransform().ChildCount() > 1) {
        GetTransform().SetPosition(OUT_ON_THE_STREET);
        GetTransform().SetParent(&street->GetTransform(), true);
    }
}

void MWCGarageParking::BindCarWash() {
    Ref<MWCGarageCarWasher> washer = carWash.GetTarget<MWCGarageCarWasher>();
    if (!washer)
        return;
    washer->wet = GarageCarEffects::Of(Owner(), GarageCarEffects::Water);
    washer->spark = GarageCarEffects::Of(Owner(), GarageCarEffects::Sparkle);
    washer->bubble = GarageCarEffects::Of(Owner(), GarageCarEffects::Bubbles);
}

MW_COMPONENT(MWCGarageParking, MWBehaviour, right, left, carWash, garage, exterior, pullUp, picker1, picker2, ok);

} // namespace Mirrowen::Locations
