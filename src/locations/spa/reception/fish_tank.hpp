// The fish tank: each fish swims from side to side, to a new height every time, taking 2 to 5 s for a swim, and
// turns round at the end. A save keeps the fish where they are; after a load they swim on from there.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCSpaFishtank : public MWBehaviour {
public:
    std::vector<Ref<Engine::Transform>> fishes;
    Vec3 leftLimit, rightLimit; // where a fish turns; their heights bound each swim's

protected:
    void WhenStarted() override { StartAll(); }
    void WhenSaving() override { StopAll(); }
    void WhenLoaded() override { StartAll(); }

private:
    void StartAll();
    void StopAll();
    Routine YPatrol(Ref<Engine::Transform> fish, bool left);

    std::vector<RoutineSlot> swims;
};

} // namespace Mirrowen::Locations
