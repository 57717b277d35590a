// The water tank beside the wash. Its gauge shows full, two thirds, one third or nothing; a tap on a tank that is
// not full turns its valve once round and fills it up again. The scene lowers it (the wash's water buttons do).
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGarageWaterTankCtrl : public MWBehaviour {
public:
    static constexpr int FULL = 2;
    static constexpr float VALVE_TIME = 2;

    std::vector<Ref<Engine::SceneObject>> wLvls; // one picture per level, the lowest first
    Ref<Engine::SceneObject> valve;
    int lvl = FULL; // -1 once the last level is gone
    Ref<MWClickableObject> clickable;

    // Whether the tank is not at its lowest shown level (an emptied tank counts as having water).
    bool WaterLvl() const { return lvl != 0; }
    void LowerWaterLvl();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageWaterTankCtrl);
    void Refill();
    void ShowLevel(int level, bool shown);
};

} // namespace Mirrowen::Locations
