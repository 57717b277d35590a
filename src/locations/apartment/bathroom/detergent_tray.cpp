/*
 * Wires the tray to a hover region found among its children and answers it by swapping two child
 * pictures. Holding over the region leads to OpenTray and leaving it to CloseTray. Which picture
 * is active is the only record of the tray's state. Without a hover region the tray is just shut
 * at the start.
 */
#include "locations/apartment/bathroom/detergent_tray.hpp"

#include "core/sockets/mw_hovering.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

namespace {
constexpr int closedChild = 1, openedChild = 2;
} // namespace

void MWCApartmentWashingMachineTray::WhenStarted() {
    detergentHover = GetInChildren<MWHovering>(true);
    if (detergentHover) {
        detergentHover->OnDraggableHoldHover
            .Add<&MWCApartmentWashingMachineTray::DetergentHover_OnDraggableEnterRegion>(this);
        detergentHover->OnDraggableLeaveRegion
            .Add<&MWCApartmentWashingMachineTray::DetergentHover_OnDraggableLeaveRegion>(this);
    }
    CloseTray();
}

// A tray with too few children gives null here, and the callers then skip that picture.
Engine::SceneObject* MWCApartmentWashingMachineTray::Picture(int child) const {
    return child < GetTransform().ChildCount() ? &GetTransform().Child(child)->Owner() : nullptr;
}

// Called at every frame the detergent is held over the tray: it opens the tray once.
void MWCApartmentWashingMachineTray::DetergentHover_OnDraggableEnterRegion() {
    // OpenTray switches this picture off, so the test fails on the following frames until
    // CloseTray switches it on again.
    if (Engine::SceneObject* closed = Picture(closedChild); closed && closed->ActiveSelf())
        OpenTray();
}

void MWCApartmentWashingMachineTray::DetergentHover_OnDraggableLeaveRegion() {
    CloseTray();
}

void MWCApartmentWashingMachineTray::OpenTray() {
    if (Engine::SceneObject* closed = Picture(closedChild))
        closed->SetActive(false);
    if (Engine::SceneObject* opened = Picture(openedChild))
        opened->SetActive(true);
}

void MWCApartmentWashingMachineTray::CloseTray() {
    if (Engine::SceneObject* closed = Picture(closedChild))
        closed->SetActive(true);
    if (Engine::SceneObject* opened = Picture(openedChild))
        opened->SetActive(false);
}

MW_COMPONENT(MWCApartmentWashingMachineTray, MWBehaviour);

} // namespace Mirrowen::Locations
