/*
 * Subscribes to the hold event of the object found in a machine variable and answers each hold
 * with the event for bigger, smaller or equal. Enter subscribes and Exit unsubscribes; PointerHold
 * does the comparing in between.
 */
#include "core/machines/draggable_distance_from_pointer.hpp"

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

MW_COMPONENT(DraggableDistanceFromPointer, Engine::MachineAction, draggable, distance, bigger, smaller, equal);

void DraggableDistanceFromPointer::Enter() {
    // Drops a subscription left from an earlier Enter, so there is at most one at a time.
    Exit();
    Ref<Engine::StateMachine> m = Machine();
    Ref<Engine::Object> held = m ? m->GetObject(draggable) : nullptr;
    if (auto* d = dynamic_cast<MWDraggableObject*>(held.Get())) {
        d->OnPointerHold.Add<&DraggableDistanceFromPointer::PointerHold>(this);
        subscribed_ = Ref<MWDraggableObject>(d);
    }
    // Called straight away, with or without a draggable; the subscription lasts until Exit.
    Finish();
}

void DraggableDistanceFromPointer::Exit() {
    if (subscribed_)
        subscribed_->OnPointerHold.Remove<&DraggableDistanceFromPointer::PointerHold>(this);
    subscribed_ = nullptr;
}

void DraggableDistanceFromPointer::PointerHold(Ref<MWBehaviour> sender, Vec2 point) {
    Ref<Engine::StateMachine> m = Machine();
    // Read on each hold, so a changed threshold counts at once. With threshold 2, an object at (0,
    // 0) and a point at (3, 4) are 5 apart, which sends bigger.
    const std::optional<float> set = m ? m->GetFloat(distance) : std::nullopt;
    if (!sender || !set)
        return;
    const float threshold = *set;
    const Vec2 at = sender->WorldPosition();
    const float d = std::hypot(at.x - point.x, at.y - point.y);
    if (threshold < d)
        SendEvent(bigger);
    else if (d < threshold)
        SendEvent(smaller);
    else if (d == threshold)
        SendEvent(equal);
}

} // namespace Mirrowen::Core
