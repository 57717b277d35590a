// A hammer that a game holds in the middle of its swing: a save writes it as a finger carries it, free and upright,
// and the game takes it up again where the swing stood once the save is written.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class SwingingHammer {
public:
    // Before a save: lets a held hammer go, its sprites at `upright`.
    void Free(const Ref<MWDraggableObject>& hammer, float upright);
    // After the save: holds it again as it was.
    void Hold();

private:
    Ref<MWDraggableObject> hammer;
    Vec3 at;
    float angle = 0;
};

} // namespace Mirrowen::Locations
