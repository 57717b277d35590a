// A trash can: whatever the child drops into it is gone at the end of that frame, back to where it came from (or
// destroyed for good when it is food marked so), with what it carried going first. A save that comes in between
// empties the bin before it writes, so nothing thrown away is ever saved inside it.
#pragma once

#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWETrash : public MWBehaviour {
public:
    Ref<Engine::AudioClip> throwSound;

protected:
    void WhenCreated() override;
    void WhenSaving() override { HandleBeforeSave(); }

private:
    MW_REFLECTED(MWETrash);
    void HandleReceived(Ref<MWDraggableObject> draggable);
    void HandleBeforeSave();
    void RemoveNow();
    Routine YRemove();

    Ref<MWSocket> socket;
    Ref<MWDraggableObject> _draggable;
    RoutineSlot pending;
};

} // namespace Mirrowen::Extensions
