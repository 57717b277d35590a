/*
 * The machine is a socket with two filters and two handlers. The filters turn away whatever is no
 * single dish; the handlers lay a plate into the rack on arrival and give back its own socket and
 * stacking when it leaves. The switch is separate from this: it toggles the door's animation and
 * the working sound.
 */
#include "locations/apartment/kitchen/dish_washer.hpp"

#include <array>
#include <string_view>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/stacking/pile.hpp"

namespace Mirrowen::Locations {

namespace {
// The match is a case-sensitive search anywhere in the name, so "teacup" is found by "cup", and
// some words are listed in both cases.
bool NameHolds(const MWDraggableObject& thing, std::initializer_list<std::string_view> words) {
    const std::string& name = thing.Owner().Name();
    for (std::string_view w : words)
        if (name.find(w) != std::string::npos)
            return true;
    return false;
}
} // namespace

void MWCApartmentDishWasher::WhenCreated() {
    // Each filter answers true to refuse, so a thing has to get false from both to enter the rack.
    sock->draggableIgnoreInterogations.Add<&MWCApartmentDishWasher::ValidateDraggable>(this);
    sock->draggableIgnoreInterogations.Add<&MWCApartmentDishWasher::InterrogateDraggble>(this);
}

void MWCApartmentDishWasher::WhenStarted() {
    aud = BorrowSound(*this, soundWorking, {.keep = true, .at = this});
    if (aud)
        aud->SetLoop(true);
    if (dishwasherTop)
        dishwasherTop->OnPointerDown.Add<&MWCApartmentDishWasher::DishwasherTop_OnPointerDown>(this);
    sock->OnReceivedObject.Add<&MWCApartmentDishWasher::Sock_OnReceivedObject>(this);
    sock->OnRemovedObject.Add<&MWCApartmentDishWasher::Sock_OnRemovedObject>(this);
}

bool MWCApartmentDishWasher::ValidateDraggable(Ref<MWDraggableObject> draggable, Vec2) {
    return !NameHolds(*draggable, {"bowl", "dish", "Dish", "plate", "Plate", "glass", "Glass", "cup", "Cup"});
}

bool MWCApartmentDishWasher::InterrogateDraggble(Ref<MWDraggableObject> draggable, Vec2) {
    const Ref<Extensions::MWEStackable> stackable = draggable->Get<Extensions::MWEStackable>();
    // An empty stack means nothing lies on the dish. A plate with one other plate on it is already
    // refused.
    return !stackable || !stackable->stack.empty();
}

void MWCApartmentDishWasher::DishwasherTop_OnPointerDown() {
    isOn = !isOn;
    // Disabling the door's click animation while the machine is on is what keeps the door still.
    if (dishwasherDoor)
        dishwasherDoor->SetEnabled(!isOn);
    if (!aud)
        return;
    // The rack is counted at the moment of the tap; switched on empty, the machine stays silent.
    if (isOn && sock->Count() > 0)
        aud->Play();
    else
        aud->Stop();
}

void MWCApartmentDishWasher::Sock_OnReceivedObject(Ref<MWDraggableObject> draggable) {
    // Bowls, glasses and cups pass the filter too, but they keep the pose the socket gave them.
    if (!NameHolds(*draggable, {"plate", "Plate", "dish", "Dish"}))
        return;
    const Ref<MWSocket> inner = draggable->Owner().GetInChildren<MWSocket>();
    if (inner)
        if (const Ref<Engine::BoxCollider2D> c = inner->Get<Engine::BoxCollider2D>())
            c->SetEnabled(false);
    Engine::Transform& t = draggable->GetTransform();
    t.SetLocalEulerAngles({0, 0, plateRotation});
    // Only the height is replaced; x and z stay as the socket left them.
    const Vec3 at = t.LocalPosition();
    t.SetLocalPosition({at.x, plateYpoint, at.z});
    t.SetLocalScale({dishScale, dishScale, dishScale});
    if (inner) {
        dishSocket = inner;
        inner->DiscardAll();
    }
    // Stacking is switched off as well, and comes back in Sock_OnRemovedObject.
    if (const Ref<Extensions::MWEStackable> s = draggable->Get<Extensions::MWEStackable>())
        s->SetEnabled(false);
}

void MWCApartmentDishWasher::Sock_OnRemovedObject(Ref<MWDraggableObject> draggable) {
    // This runs for any dish that leaves, not just plates; enabling parts that were never disabled
    // changes nothing.
    if (const Ref<MWSocket> inner = draggable->Owner().GetInChildren<MWSocket>())
        if (const Ref<Engine::BoxCollider2D> c = inner->Get<Engine::BoxCollider2D>())
            c->SetEnabled(true);
    if (const Ref<Extensions::MWEStackable> s = draggable->Get<Extensions::MWEStackable>())
        s->SetEnabled(true);
}

MW_COMPONENT(MWCApartmentDishWasher, MWBehaviour, dishwasherTop, dishwasherDoor, soundWorking, plateRotation,
             plateYpoint, dishScale);

} // namespace Mirrowen::Locations
