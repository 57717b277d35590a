// The rack of toilet-paper rolls beside the toilet. It keeps each of its places filled with a full roll from its
// box; a roll with too few sheets left waits where it is until enough have come back to it, and a roll that is
// thrown away is back in the box and replaced a moment later.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
}
namespace Mirrowen::Extensions {
class MWEToiletPaper;
}

namespace Mirrowen::Locations {

class MWCToiletPaperDisplay : public MWBehaviour {
public:
    int itemNum = 1;                                 // sheets a roll must have to count as full
    std::vector<Ref<Engine::SceneObject>> positions; // the rack's places
    float delay = 1;                                 // seconds before a thrown-away roll is replaced

    bool FindPlace(Extensions::MWEToiletPaper& roll);
    void SpawnDelayed();
    bool Stocked() const { return stocked; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCToiletPaperDisplay);
    Routine YStart();
    bool IsFull(Extensions::MWEToiletPaper& roll) const;
    void PlaceOrWait(Extensions::MWEToiletPaper& roll);
    void HandleSpawn(Ref<MWDraggableObject> object);
    void HandlePaperAdd(Ref<MWBehaviour> sender, Ref<MWBehaviour> sheet);
    void HandleAdd(Ref<MWBehaviour> sender, Ref<MWBehaviour> roll);

    Ref<Core::MWClickSpawner> spawner;
    bool stocked = false;
};

} // namespace Mirrowen::Locations
