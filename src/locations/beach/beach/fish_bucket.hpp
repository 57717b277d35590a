// The fisherman's bucket on the jetty keeps one fish lying ready beside it; this stands each fish it puts out on its
// belly at the bucket's place, rather than sunk halfway into the planks, and sorts it by where it then lies.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWConstantSpawner;
}

namespace Mirrowen::Locations {

class MWCBeachConstantSpawnerHelper : public Engine::Behaviour {
public:
    bool calculateFromBase = false; // the spawn place marks the bottom of what is put out
    Ref<Core::MWConstantSpawner> constantSpawner;

    void AlterPosition(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBeachConstantSpawnerHelper);
};

} // namespace Mirrowen::Locations
