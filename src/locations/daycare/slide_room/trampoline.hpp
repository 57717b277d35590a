// The trampoline, which a child can carry about: whatever lies on it is left behind on the floor while it is
// dragged, one thing a finger movement, and its surface takes nothing until it is put down.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDaycareDropFromTrampoline : public MWBehaviour {
public:
    Ref<Engine::SceneObject> col; // the surface; what lies on the trampoline lies under it
    Ref<Engine::SceneObject> floor;

protected:
    void WhenStarted() override;

private:
    void HandleDrag();
    void HandleUp();
    void Surface(bool on);

    Required<MWDraggableObject> draggable{this};
};

} // namespace Mirrowen::Locations
