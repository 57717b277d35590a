/*
 * Keeps the surfaces around the rug and the hidden door in step with the two tap animations. On
 * start and after a load, TakeState reads the animations' frames into two flags and switches the
 * surfaces to match. From then on each tap starts a routine that flips its flag and surfaces
 * without looking at the frames again. Both routines keep one order: take things off, switch the
 * surface, then let them fall.
 */
#include "locations/street/bedroom/rug.hpp"

#include <vector>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

namespace {

// What lies on a surface leaves it, to fall once the surface is switched off: a thing left below it would vanish
// with it, and one let fall first would land on it again.
std::vector<Ref<MWDraggableObject>> TakeOff(const Ref<Engine::SceneObject>& surface) {
    std::vector<Ref<MWDraggableObject>> lying;
    if (!surface)
        return lying;
    Engine::Transform& t = surface->GetTransform();
    // This pass just collects: giving a child a new parent here would shift the children after it
    // and skip some.
    for (int i = 0; i < t.ChildCount(); ++i)
        if (const Ref<MWDraggableObject> d = t.Child(i)->Owner().Get<MWDraggableObject>())
            lying.push_back(d);
    for (const Ref<MWDraggableObject>& d : lying)
        d->GetTransform().SetParent(t.Parent());
    return lying;
}

void Drop(const std::vector<Ref<MWDraggableObject>>& things) {
    for (const Ref<MWDraggableObject>& d : things)
        if (d)
            d->BeginDrop();
}

void Switch(const Ref<Engine::SceneObject>& o, bool active) {
    if (o)
        o->SetActive(active);
}

} // namespace

void MWCStreetBedroomRugColliderHandler::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCStreetBedroomRugColliderHandler::OnClicked>(this);
    if (hiddenDoor) {
        hiddenDoorClickable = hiddenDoor->Get<MWClickableObject>();
        if (hiddenDoorClickable)
            hiddenDoorClickable->OnPointerDown.Add<&MWCStreetBedroomRugColliderHandler::ClickedHiddenDoor>(this);
    }
    TakeState();
}

void MWCStreetBedroomRugColliderHandler::WhenLoaded() {
    // A load that comes before the start needs nothing here, since WhenStarted takes the state
    // itself.
    if (HasStarted())
        TakeState();
}

void MWCStreetBedroomRugColliderHandler::TakeState() {
    // Frame 0 is the flat rug; a later frame counts as rolled up.
    open = anim->index != 0;
    Switch(aboveRugCollider, !open);
    Switch(belowRugCollider, open);
    // With no hidden door set this is false, so the rug stays tappable.
    hiddenDoorOpened = hiddenDoor && hiddenDoor->index != 0;
    Switch(hiddenDoorCollider, !hiddenDoorOpened);
    if (const Ref<Engine::Collider2D> rug = clickable->Get<Engine::Collider2D>())
        rug->SetEnabled(!hiddenDoorOpened);
}

void MWCStreetBedroomRugColliderHandler::OnClicked() {
    Engine::StartRoutine(*this, DoStuff());
}

void MWCStreetBedroomRugColliderHandler::ClickedHiddenDoor() {
    Engine::StartRoutine(*this, DoStuff2());
}

Routine MWCStreetBedroomRugColliderHandler::DoStuff() {
    const bool wasOpen = open;
    std::vector<Ref<MWDraggableObject>> falling = TakeOff(wasOpen ? belowRugCollider : aboveRugCollider);
    // Laying the rug flat also covers the shut door, so what lies on the door falls too.
    if (wasOpen)
        for (const Ref<MWDraggableObject>& d : TakeOff(hiddenDoorCollider))
            falling.push_back(d);
    Switch(belowRugCollider, !wasOpen);
    Switch(aboveRugCollider, wasOpen);
    Drop(falling);
    // The flag turns a frame after the surfaces, so whoever reads it during the tap still sees the
    // old state.
    co_await NextFrame();
    open = !wasOpen;
}

Routine MWCStreetBedroomRugColliderHandler::DoStuff2() {
    const bool wasOpened = hiddenDoorOpened;
    // Opening the door makes the rug untappable, and shutting it gives the tap back.
    if (const Ref<Engine::Collider2D> rug = clickable->Get<Engine::Collider2D>())
        rug->SetEnabled(wasOpened);
    // Shutting the door brings its surface back rather than taking it away, so nothing has to
    // fall.
    const std::vector<Ref<MWDraggableObject>> falling =
        wasOpened ? std::vector<Ref<MWDraggableObject>>{} : TakeOff(hiddenDoorCollider);
    Switch(hiddenDoorCollider, wasOpened);
    Drop(falling);
    co_await NextFrame();
    hiddenDoorOpened = !wasOpened;
}

MW_COMPONENT(MWCStreetBedroomRugColliderHandler, MWBehaviour, aboveRugCollider, belowRugCollider, hiddenDoor,
             hiddenDoorCollider);

} // namespace Mirrowen::Locations
