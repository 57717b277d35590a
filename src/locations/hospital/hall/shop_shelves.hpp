// The hall's shop. A shelf whose goods stand on it in the scene takes them in at start, as if the child
// had put them there; a counter that receives a basket lays the basket's goods out into the room, where they fall.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPutChildInSocket : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCPutChildInSocket);
    Required<MWSocket> socket{this};
};

class MWCRemoveShifter : public MWBehaviour {
public:
    bool removeHiden = false;     // also lay out goods that are hidden
    Ref<Engine::Transform> saveh; // where the goods go: the room's saved things

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCRemoveShifter);
    void HandleRecieve(Ref<MWDraggableObject> carrier);

    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
