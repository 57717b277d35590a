/*
 * Winds a car window on taps, fits it to the car door, and empties the hands of characters put
 * into a socket. A tap starts a slide, and its completion, EndWindowAnim, flips the state and lets
 * taps through again. The door's two animation events both end in FollowDoor, which changes the
 * picture, the tap area and the seat's sensing area together. The discarding class shares no state
 * with the window and reacts to its own socket.
 */
#include "locations/fashionshow/entrance/car.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/fashionshow/shared/custom_sound.hpp"

namespace Mirrowen::Locations {

namespace {

// The depth is a local y. Half of it, -0.4, decides how a window is judged when started: one found
// at -0.5 counts as down, one at -0.3 as up.
constexpr float WindowDown = -0.8f, WindowTime = 0.65f;

} // namespace

void MWCFashionShowCarWindow::WhenStarted() {
    clickable = Get<MWClickableObject>();
    bxcl2d = Get<Engine::BoxCollider2D>();
    sp = GetInChildren<Engine::SpriteRenderer>(true);
    // A window the last game left down is down.
    isDown = sp && sp->Owner().GetTransform().LocalPosition().y < WindowDown / 2;
    // The door is looked for on the direct parent. Without it the window still winds, but its
    // picture and areas stay as the scene has them.
    if (Engine::Transform* parent = GetTransform().Parent())
        doorState = parent->Owner().Get<Extensions::MWEClickObjectAnimation>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCFashionShowCarWindow::Clickable_OnPointerDown>(this);
    if (doorState) {
        doorState->onEndAnimReached.Add<&MWCFashionShowCarWindow::DoorState_onEndAnimReached>(this);
        doorState->onStartAnimReached.Add<&MWCFashionShowCarWindow::DoorState_onStartAnimReached>(this);
    }
    sound = FashionShow::CustomSound(*this, windowSound);
}

void MWCFashionShowCarWindow::Clickable_OnPointerDown() {
    // Taps during a slide are dropped; a second tween would fight the first, and its completion
    // would flip isDown once more.
    if (onCd || !sp)
        return;
    onCd = true;
    FashionShow::Play(sound);
    // The target is absolute: 0 for a window that is down, -0.8 for one that is up. Limiting the
    // move to Y keeps the zeros given for x and z from shifting the picture.
    Engine::Tween::Move(sp->Owner(), {0, isDown ? 0 : WindowDown, 0}, WindowTime)
        .Axes(Engine::Axes::Y)
        .Local()
        .Ease(Engine::Ease::Linear)
        .OnComplete([this] { EndWindowAnim(); });
}

void MWCFashionShowCarWindow::EndWindowAnim() {
    FashionShow::Stop(sound);
    onCd = false;
    // The flag flips at the end of the slide, so IsDown reports the old position while the window
    // is moving.
    isDown = !isDown;
}

void MWCFashionShowCarWindow::DoorState_onEndAnimReached() {
    FollowDoor(true);
}

void MWCFashionShowCarWindow::DoorState_onStartAnimReached() {
    FollowDoor(false);
}

// With the door shut the seat's sensing area lies far above the seat, so nothing held over it is sensed.
void MWCFashionShowCarWindow::FollowDoor(bool open) {
    // Just the picture changes, not its position, so a window wound down stays down as the door
    // opens or shuts.
    if (sp)
        sp->SetSprite(open ? openedDoor : closedDoor);
    // Shut, the tap area spans -0.965 to 0.965 across; open, it narrows to -0.95 to 0.15, since
    // half of 1.1 lies on each side of -0.4. Its height and vertical offset are kept.
    if (bxcl2d) {
        bxcl2d->SetOffset({open ? -0.4f : 0.f, bxcl2d->Offset().y});
        bxcl2d->SetSize({open ? 1.1f : 1.93f, bxcl2d->Size().y});
    }
    if (driverSocket)
        driverSocket->SetOffset({driverSocket->Offset().x, open ? 0.4f : 20.f});
}

void MWCFashionShowDiscardWhenInVan::WhenStarted() {
    socket = Get<MWSocket>();
    if (socket)
        socket->OnReceivedObject.Add<&MWCFashionShowDiscardWhenInVan::Socket_OnReceivedObject>(this);
}

void MWCFashionShowDiscardWhenInVan::Socket_OnReceivedObject(Ref<MWDraggableObject> object) {
    const Ref<Extensions::MWECharacterController> character = object->Get<Extensions::MWECharacterController>();
    // Things that are not characters are left as they are.
    if (!character)
        return;
    // A character may lack either hand's socket, so each is checked on its own.
    if (character->socketData.leftHand)
        character->socketData.leftHand->DiscardAll();
    if (character->socketData.rightHand)
        character->socketData.rightHand->DiscardAll();
}

MW_REGISTER(MWCFashionShowCarWindow, MWBehaviour) {
    MW_FIELDS(MWCFashionShowCarWindow, closedDoor, openedDoor, windowSound, driverSocket);
    type.Operation<&MWCFashionShowCarWindow::EndWindowAnim>("EndWindowAnim");
}

MW_COMPONENT(MWCFashionShowDiscardWhenInVan, MWBehaviour);

} // namespace Mirrowen::Locations
