/*
 * Keeps the gauge pictures in step with lvl, which runs from FULL down to -1. Refill and
 * LowerWaterLvl both hide the old picture and show the new one through ShowLevel.
 */
#include "locations/garage/car_wash/water_tank.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCGarageWaterTankCtrl::WhenStarted() {
    if (clickable)
        clickable->OnPointerDown.Add<&MWCGarageWaterTankCtrl::Refill>(this);
}

// A level without a picture is skipped, so LowerWaterLvl may pass -1 when the tank runs empty.
void MWCGarageWaterTankCtrl::ShowLevel(int level, bool shown) {
    if (level >= 0 && level < static_cast<int>(wLvls.size()) && wLvls[static_cast<std::size_t>(level)])
        wLvls[static_cast<std::size_t>(level)]->SetActive(shown);
}

void MWCGarageWaterTankCtrl::Refill() {
    if (lvl > 1)
        return;
    if (valve)
        Engine::Tween::TurnBy(*valve, {0, 0, 1}, VALVE_TIME).Ease(Engine::Ease::Linear);
    ShowLevel(1, false);
    ShowLevel(0, false);
    ShowLevel(FULL, true);
    lvl = FULL;
}

void MWCGarageWaterTankCtrl::LowerWaterLvl() {
    // Stops at -1: from 2, three calls give 1, 0 and -1, and a fourth changes nothing.
    if (lvl < 0)
        return;
    ShowLevel(lvl, false);
    --lvl;
    ShowLevel(lvl, true);
}

MW_REGISTER(MWCGarageWaterTankCtrl, MWBehaviour) {
    MW_FIELDS(MWCGarageWaterTankCtrl, wLvls, valve, lvl, clickable);
    type.Operation<&MWCGarageWaterTankCtrl::LowerWaterLvl>("LowerWaterLvl");
}

} // namespace Mirrowen::Locations
