// The frame on the booth's wall where photos hang: whatever is taken out of it gets back the size it had before it
// went in (one that hung there from the start gets the scale (1, 1, 1)).
#pragma once

#include <unordered_map>
#include <unordered_set>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1ResetRemovedItemScale : public MWResponse {
public:
    std::unordered_map<Engine::ObjectId, Vec3> items; // each object's local scale before it was received

protected:
    void OnBeforeReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) override;
    void OnDiscardObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) override;
    void OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) override;

private:
    void LetGo(Ref<MWDraggableObject> draggable);

    // Objects whose scale was given back since they last came in: a discard is heard as a removal too, and the
    // second hearing must not undo the first.
    std::unordered_set<Engine::ObjectId> givenBack;
};

} // namespace Mirrowen::Locations
