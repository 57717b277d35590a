#include "core/clicking/mw_interactive.hpp"

namespace Mirrowen::Core {

MW_REGISTER(MWInteractive, MWBehaviour) {
    type.Field<&MWInteractive::eventsObject>("eventsObject");
}

void MWInteractive::WhenCreated() {
    if (!eventsObject && !Fill(eventsObject))
        return;
    eventsObject->OnPointerDown.Add<&MWInteractive::Down>(this);
    eventsObject->OnPointerHold.Add<&MWInteractive::Hold>(this);
    eventsObject->OnPointerDrag.Add<&MWInteractive::Drag>(this);
    eventsObject->OnPointerUp.Add<&MWInteractive::Up>(this);
}

void MWInteractive::WhenDestroyed() {
    if (!eventsObject)
        return;
    eventsObject->OnPointerDown.Remove<&MWInteractive::Down>(this);
    eventsObject->OnPointerHold.Remove<&MWInteractive::Hold>(this);
    eventsObject->OnPointerDrag.Remove<&MWInteractive::Drag>(this);
    eventsObject->OnPointerUp.Remove<&MWInteractive::Up>(this);
}

Ref<MWClickableObject> MWInteractive::GetObject() {
    if (!eventsObject)
        Fill(eventsObject);
    return eventsObject;
}

void MWInteractive::Up(Ref<MWBehaviour> s, Vec2 p) {
    if (Enabled())
        OnPointerUp(s, p);
}
void MWInteractive::Down(Ref<MWBehaviour> s, Vec2 p) {
    if (Enabled())
        OnPointerDown(s, p);
}
void MWInteractive::Hold(Ref<MWBehaviour> s, Vec2 p) {
    if (Enabled())
        OnPointerHold(s, p);
}
void MWInteractive::Drag(Ref<MWBehaviour> s, Vec2 p) {
    if (Enabled())
        OnPointerDrag(s, p);
}

void MWInteractive::ForceOnPointerDown(Ref<MWBehaviour> sender, Vec2 position, bool forced) {
    if (forced || Enabled())
        OnPointerDown(sender, position);
}

void MWInteractive::ForceOnPointerDragHandler(Ref<MWBehaviour> sender, Vec2 position, bool forced) {
    if (forced || Enabled())
        OnPointerDrag(sender, position);
}

} // namespace Mirrowen::Core
