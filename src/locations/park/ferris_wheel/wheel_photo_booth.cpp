/*
 * Pages through a list of wheel photos on the booth's screen and hooks its three buttons on top of
 * those of the booth it extends. Fetch fills the list from the carts, and the arrows move the
 * index i and show the photo there. The list holds its own references, so dropping an entry here
 * leaves the cart's photo alone. The second class moves the game camera to a fixed place on a tap.
 */
#include "locations/park/ferris_wheel/wheel_photo_booth.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "locations/park/ferris_wheel/wheel_cart.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1WheelRoomPhotoBooth::SetListeners(bool value) {
    MWCBrisko1SurfUpPhotoBooth::SetListeners(value);
    using B = MWCBrisko1WheelRoomPhotoBooth;
    // The buttons are always unhooked first, whichever value is given, so switching on twice still
    // makes one step per tap.
    if (buttonToLeft)
        buttonToLeft->OnPointerDown.Remove<&B::Left>(this);
    if (buttonToRight)
        buttonToRight->OnPointerDown.Remove<&B::Right>(this);
    if (getCapturesTrigger)
        getCapturesTrigger->OnPointerDown.Remove<&B::Fetch>(this);
    if (!value)
        return;
    if (buttonToLeft)
        buttonToLeft->OnPointerDown.Add<&B::Left>(this);
    if (buttonToRight)
        buttonToRight->OnPointerDown.Add<&B::Right>(this);
    if (getCapturesTrigger)
        getCapturesTrigger->OnPointerDown.Add<&B::Fetch>(this);
}

void MWCBrisko1WheelRoomPhotoBooth::ShowCurrent() {
    // The caller must have made sure that the list is not empty and that i lies inside it.
    SetScreen(captures[static_cast<std::size_t>(i)]);
}

void MWCBrisko1WheelRoomPhotoBooth::Fetch() {
    captures = MWCBrisko1WheelCart::Captures();
    i = 0;
    // With no photos an empty sprite goes to the screen, so an older picture does not stay there.
    SetScreen(captures.empty() ? Ref<Engine::Sprite>() : captures.front());
}

void MWCBrisko1WheelRoomPhotoBooth::Right() {
    if (captures.empty()) {
        i = 0;
        return;
    }
    // The remainder wraps the index round: of 3 photos, 2 goes on to 0.
    i = (i + 1) % static_cast<int>(captures.size());
    ShowCurrent();
}

void MWCBrisko1WheelRoomPhotoBooth::Left() {
    if (captures.empty()) {
        i = 0;
        return;
    }
    // The first photo steps back to the last: of 3 photos, 0 goes to 2. The test comes before the
    // subtraction, so i does not turn negative.
    i = i < 1 ? static_cast<int>(captures.size()) - 1 : i - 1;
    ShowCurrent();
}

// The printed photo leaves the list, and the next one comes up.
void MWCBrisko1WheelRoomPhotoBooth::Spawner_OnDraggableSpawned(Ref<MWBehaviour> sender,
                                                               Ref<MWDraggableObject> draggable) {
    MWCBrisko1SurfUpPhotoBooth::Spawner_OnDraggableSpawned(sender, draggable);
    // An empty list also ends here, since no index is below a size of 0, and the erase below needs
    // a valid place.
    if (i < 0 || i >= static_cast<int>(captures.size()))
        return;
    captures.erase(captures.begin() + i);
    Right();
}

void MWCBrisko1CameraOnClick::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerDown(sender, position);
    GoToPosition();
}

// The camera goes far back (an orthographic view draws the same from any depth); the sounds that follow the camera
// keep to its depth.
void MWCBrisko1CameraOnClick::GoToPosition() {
    Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance;
    if (!cameras)
        return;
    // Held things are let go while the camera is still at its old place.
    if (dropObjects)
        cameras->DropAllObjects();
    if (Engine::Transform* eye = cameras->CameraTransform())
        eye->SetPosition({goToPosition.x, goToPosition.y, CameraDepth});
    cameras->SetCameraXPosition(goToPosition.x);
}

MW_COMPONENT(MWCBrisko1WheelRoomPhotoBooth, MWCBrisko1SurfUpPhotoBooth, getCapturesTrigger, buttonToLeft,
             buttonToRight);
MW_REGISTER(MWCBrisko1CameraOnClick, MWInteractive) {
    MW_FIELDS(MWCBrisko1CameraOnClick, goToPosition, dropObjects);
    // The move is also registered by name, apart from the tap that calls it.
    type.Operation<&MWCBrisko1CameraOnClick::GoToPosition>("GoToPosition");
}

} // namespace Mirrowen::Locations
