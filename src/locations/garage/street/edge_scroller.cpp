/*
 * Slides the main camera sideways while a pointer is held near the left or right edge of the
 * screen. The corners are stored in pixels and turned into world points at each hold, because the
 * camera moves in between.
 */
#include "locations/garage/street/edge_scroller.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"

namespace Mirrowen::Locations {

void MWCGarageCarCameraController::WhenStarted() {
    clickable->OnPointerHold.Add<&MWCGarageCarCameraController::Held>(this);
    camera = Engine::Camera::Main();
    if (camera) {
        const float w = static_cast<float>(camera->PixelWidth());
        const float h = static_cast<float>(camera->PixelHeight());
        rightCorner = {w, h, 0};
        leftCorner = {0, h, 0};
    }
}

void MWCGarageCarCameraController::Held(Ref<MWBehaviour>, Vec2 position) {
    // With no camera at start, the corners are taken at the first hold that finds one.
    if (!camera) {
        camera = Engine::Camera::Main();
        if (!camera)
            return;
        rightCorner = {static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight()), 0};
        leftCorner = {0, rightCorner.y, 0};
    }
    right = camera->ScreenToWorldPoint(rightCorner);
    left = camera->ScreenToWorldPoint(leftCorner);
    // With world edges at -8 and 8 and an edgeWidth of 0.5, a pointer at 7.6 moves the view right,
    // one at -7.6 left, and one at 3 not at all.
    if (position.x > right.x - edgeWidth)
        MoveCamera(scrolSpeed);
    else if (position.x < left.x + edgeWidth)
        MoveCamera(-scrolSpeed);
}

void MWCGarageCarCameraController::MoveCamera(float by) {
    Engine::Transform& view = camera->GetTransform();
    Vec3 p = view.Position();
    p.x += by;
    view.SetPosition(p);
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->SetCameraXPosition(p.x);
}

MW_COMPONENT(MWCGarageCarCameraController, MWBehaviour, scrolSpeed, edgeWidth);

} // namespace Mirrowen::Locations
