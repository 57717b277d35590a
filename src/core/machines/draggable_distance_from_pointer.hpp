// A state-machine action that, while its state is active, compares on every hold frame of a carried object the
// distance between the object and the point it senses with a threshold, and sends one of three events.
#pragma once

#include <string>

#include "core/objects/mw_behaviour.hpp"
#include "engine/machine/machine_action.hpp"

namespace Mirrowen::Core {

class DraggableDistanceFromPointer : public Engine::MachineAction {
public:
    // The Object variable holding the draggable.
    std::string draggable;
    // The Float variable holding the threshold, in world units.
    std::string distance;
    std::string bigger, smaller, equal;

private:
    void Enter() override;
    void Exit() override;
    void PointerHold(Ref<MWBehaviour> sender, Vec2 point);

    // The object subscribed to, to unsubscribe from whatever the variable holds by then.
    Ref<MWDraggableObject> subscribed_;
};

} // namespace Mirrowen::Core
