// What a spawner of the selling room hands out pops in: it grows from nothing to its size.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
class MWConstantSpawner;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCScaleOnSpawn : public MWBehaviour {
public:
    Vec2 scaleFrom{0, 0}, scaleTo{1, 1};
    float time = 0.3f;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCScaleOnSpawn);
    void Spawned(Ref<MWDraggableObject> spawned);
    Routine Grow(Ref<MWSprites> sprites);
};

} // namespace Mirrowen::Locations
