/*
 * Toggles a flame on each tap and cooks food in a pan standing on the hob. The hob's socket
 * reports pans coming and going; for as long as a pan stands there, the stove also listens to the
 * pan's own socket, so food reaches CookFood either when the pan arrives or when the food is
 * dropped into it. Both ways ask FlameShown first.
 */
#include "locations/apartment/kitchen/stove.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Locations {

namespace {
// A pan is known by its object's name alone: "pan" or "Pan" anywhere in it will do, while "PAN"
// does not match.
bool IsPan(const MWDraggableObject& thing) {
    const std::string& name = thing.Owner().Name();
    return name.find("pan") != std::string::npos || name.find("Pan") != std::string::npos;
}

Ref<MWSocket> PanSocket(const MWDraggableObject& pan) {
    return pan.Owner().GetInChildren<MWSocket>();
}
} // namespace

void MWCApartmentStoveFire::WhenStarted() {
    if (GetTransform().ChildCount() > 1)
        fireSprite = GetTransform().Child(1)->Owner().Get<Engine::SpriteRenderer>();
    clickable->OnPointerDown.Add<&MWCApartmentStoveFire::OnPointerDown>(this);
    if (socket) {
        socket->OnReceivedObject.Add<&MWCApartmentStoveFire::OnReceieved>(this);
        socket->OnRemovedObject.Add<&MWCApartmentStoveFire::OnRemoved>(this);
    }
}

// Without a fire sprite there is no flame to show, so nothing cooks even after a tap has set isOff
// to false.
bool MWCApartmentStoveFire::FlameShown() const {
    return fireSprite && fireSprite->Enabled();
}

void MWCApartmentStoveFire::OnPointerDown() {
    isOff = !isOff;
    if (fireSprite)
        fireSprite->SetEnabled(!isOff);
    if (handle)
        handle->SetFlipX(isOff);
}

// Every pan on the hob is followed, lit or not: food that comes into it later cooks once the flame burns then.
void MWCApartmentStoveFire::OnReceieved(Ref<MWDraggableObject> draggable) {
    dob = draggable;
    if (!IsPan(*draggable))
        return;
    // A pan with no socket of its own is left alone, food and all, since there is nothing to
    // listen to.
    const Ref<MWSocket> inside = PanSocket(*draggable);
    if (!inside)
        return;
    if (!isOff && FlameShown())
        if (const Ref<Extensions::MWEFoodItem> food = draggable->Owner().GetInChildren<Extensions::MWEFoodItem>())
            food->CookFood(true);
    inside->OnReceivedObject.Add<&MWCApartmentStoveFire::DraggableOnReceive>(this);
}

void MWCApartmentStoveFire::DraggableOnReceive(Ref<MWDraggableObject> draggable) {
    if (!FlameShown())
        return;
    if (const Ref<Extensions::MWEFoodItem> food = draggable->Get<Extensions::MWEFoodItem>())
        food->CookFood(true);
}

// Undoes the binding made in OnReceieved. Left bound, a pan carried elsewhere would still cook its
// food whenever this flame burned.
void MWCApartmentStoveFire::OnRemoved(Ref<MWDraggableObject> draggable) {
    if (!IsPan(*draggable))
        return;
    if (const Ref<MWSocket> inside = PanSocket(*draggable))
        inside->OnReceivedObject.Remove<&MWCApartmentStoveFire::DraggableOnReceive>(this);
}

MW_COMPONENT(MWCApartmentStoveFire, MWBehaviour, socket, handle);

} // namespace Mirrowen::Locations
