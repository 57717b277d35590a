// The toddler: random fingers, room changes, back keys, pauses and restarts (and, travelling, trips, changes of
// player and kills), each written down as a script line
// before it is played, so that the script left behind replays a failure.
#pragma once

#include <string>

#include "drive.hpp"

namespace Mirrowen::Drive {

struct MashOptions {
    long long frames = 0;
    std::string replay; // default: mirrowen-mash-<seed>.play in the temporary folder
    std::string resume; // the state a restart hands to the new process
    // The toddler also takes trips on the travel map, changes players, and kills the app in the middle of a save or a
    // trip; every start and every change of player must bring back the things that location's player left.
    bool travel = false;
    // The locations share the family's file service, started for the run over shared/ of its data folder.
    bool files = false;
};

// 0 when the frames were played without a failure, 1 on a failure (after telling it and where the replay is), 2 when
// the game could not start.
int Mash(const std::string& self, Launch launch, const MashOptions& options);

} // namespace Mirrowen::Drive
