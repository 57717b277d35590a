// The props room's little trampoline, which a child can pick up and carry: picked up, it lets its jumpers fall where
// they are instead of taking them along, and its bed takes jumpers again once it is put down.
#pragma once

#include "engine/object/scene_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDanceSchoolTrampoline : public MWBehaviour {
public:
    Ref<Engine::SceneObject> col; // the bed: an edge collider and an MWCHomeJump

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCDanceSchoolTrampoline);
    void Draggable_OnPointerDown();
    void Draggable_OnPointerDrag();
    void Draggable_OnPointerUp() { bed.Release(); }

    Required<MWDraggableObject> draggable{this};
    Held bed;
};

} // namespace Mirrowen::Locations
