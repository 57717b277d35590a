// A spawner that puts out its things by itself, one at a random pause after another, until the first time it has
// nothing left to give; taps on it still give, as on any tap spawner.
#pragma once

#include "core/spawning/mw_click_spawner.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMallSpawnAfterDestroy : public Core::MWClickSpawner {
public:
    bool IsSpawningByItself() const { return byTime.IsRunning(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCMallSpawnAfterDestroy);
    Routine GenerateByTime();
    RoutineSlot byTime;
};

} // namespace Mirrowen::Locations
