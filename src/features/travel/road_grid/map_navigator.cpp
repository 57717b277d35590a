/*
 * Turns one finger into camera panning, dragging of a map item, or a tap that sends the car
 * somewhere. EachFrame first glides the camera toward camNewPos, then passes the finger's phase to
 * MouseDown, MouseHold or MouseUp. Those three share mouseDown, startPos and currentItem: an item
 * found at the press takes the holds and the release, and with none the ground is panned. The
 * car's navigateByClick switches the release to path finding. Panning and the car's following both
 * write camNewPos through SetFarCameraPos, not the camera itself.
 */
#include "features/travel/road_grid/map_navigator.hpp"
#include "engine/log/log.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/input/input.hpp"
#include "engine/physics/layers.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/event_system.hpp"

namespace Mirrowen::Features {

// The car reaches the navigator through this; it holds whichever one was created last.
Ref<MapNavigator> MapNavigator::instance;

void MapNavigator::WhenCreated() {
    instance = this;
    if (!cam)
        cam = Engine::Camera::Main();
}

void MapNavigator::WhenStarted() {
    // Without this the first frames would glide the camera toward the field's initial value.
    if (cam)
        camNewPos = cam->GetTransform().Position();
    if (panStartDistance) {
        panStartDistance->SetValue(camDragEdgePercent);
        panStartDistance->OnValueChanged.Add<&MapNavigator::PanStartDistance>(this);
        PanStartDistance();
    }
}

void MapNavigator::PanStartDistance() {
    if (!panStartDistance)
        return;
    camDragEdgePercent = panStartDistance->value;
    if (panStartText)
        panStartText->text = fmt::format("{:.2f}", camDragEdgePercent);
}

Vec2 MapNavigator::Viewport() const {
    if (!cam)
        return {};
    return cam->ScreenToViewportPoint({pointer_, 0}).XY();
}

// The touch area itself does not count as interface, since it is the surface the map is played
// through.
bool MapNavigator::OverInterface() const {
    const Engine::EventSystem* events = Engine::EventSystem::Current();
    if (!events)
        return false;
    const Ref<Engine::SceneObject> hit = events->Hit(pointer_);
    return hit && hit != touchArea;
}

Engine::RaycastHit MapNavigator::GetHitFromPort(Vec2 position, bool groundOnly) const {
    if (!cam)
        return {};
    const Engine::Ray ray = cam->ViewportPointToRay({position, 0});
    const Engine::LayerMask mask = groundOnly ? Engine::LayerMaskOf({"L_FLOOR_CHARACTER"})
                                              : Engine::LayerMaskOf({"L_FLOOR_CHARACTER", "L_INTERACTIVE"});
    return Engine::Physics3D::Raycast(ray, 99999, mask);
}

void MapNavigator::EachFrame() {
    if (!cam)
        return;
    // Releasing a finger clears the car's follow in drag mode; a tapped trip needs it raised here
    // for the camera to come along.
    if (car && car->following && car->navigateByClick)
        car->follow = true;
    SetNearCameraPos();
    Engine::Transform& t = cam->GetTransform();
    const Vec3 at = t.Position();
    // Covers a share of the remaining way each frame: at 0.1, a camera 10 units off moves 1, then
    // 0.9.
    t.SetPosition(at + (camNewPos - at) * std::clamp(camDragSpeed, 0.f, 1.f));

    // One finger drives the map: the first to come down, until it lifts.
    const Engine::Touch* touch = nullptr;
    if (finger_ >= 0) {
        touch = Engine::Input::FindTouch(finger_);
        if (!touch) { // gone without an end this frame: let go where it was last seen
            MouseUp();
            finger_ = -1;
            return;
        }
    } else {
        for (const Engine::Touch& each : Engine::Input::Touches())
            if (each.phase == Engine::TouchPhase::Began) {
                touch = &each;
                break;
            }
        if (!touch)
            return;
        finger_ = touch->fingerId;
    }
    // Stored before the phase is handled, because the handlers and Viewport read the pointer from
    // this field.
    pointer_ = touch->position;
    switch (touch->phase) {
    case Engine::TouchPhase::Began:
        MouseDown();
        break;
    case Engine::TouchPhase::Moved:
    case Engine::TouchPhase::Stationary:
        MouseHold();
        break;
    case Engine::TouchPhase::Ended:
    case Engine::TouchPhase::Cancelled:
        MouseUp();
        finger_ = -1;
        break;
    }
}

// Eases the wanted place back inside the inner limits, the x of each pair, once no finger is down.
// With minX.x at 0 and camReturnSpeed 0.9, a place of -10 becomes -9, then -8.1.
void MapNavigator::SetNearCameraPos() {
    if (mouseDown)
        return;
    const float keep = std::clamp(camReturnSpeed, 0.f, 1.f);
    if (camNewPos.x < minX.x)
        camNewPos.x = minX.x + (camNewPos.x - minX.x) * keep;
    else if (camNewPos.x > maxX.x)
        camNewPos.x = maxX.x + (camNewPos.x - maxX.x) * keep;
    if (camNewPos.z < minZ.x)
        camNewPos.z = minZ.x + (camNewPos.z - minZ.x) * keep;
    else if (camNewPos.z > maxZ.x)
        camNewPos.z = maxZ.x + (camNewPos.z - maxZ.x) * keep;
}

void MapNavigator::SetFarCameraPos(Vec3 newPos) {
    // While an item is held the camera moves just when the finger nears the screen's edge. Across
    // a width of 1000, a pointer at 950 gives 0.9 and one at 600 gives 0.2; with a limit of 0.8
    // the first scrolls and the second does not.
    if (currentItem && cam) {
        const float w = static_cast<float>(cam->PixelWidth()), h = static_cast<float>(cam->PixelHeight());
        const Vec3 s = cam->ViewportToScreenPoint({Viewport(), 0});
        const Vec3 o = cam->ViewportToScreenPoint({0, 0, 0});
        if (std::fabs((s.x - o.x) / w * 2 - 1) < camDragEdgePercent &&
            std::fabs((s.y - o.y) / h * 2 - 1) < camDragEdgePercent)
            return;
    }
    // The outer limits, the y of each pair, are hard. They are sorted first because std::clamp
    // needs its low bound not above its high one.
    camNewPos = {std::clamp(newPos.x, std::min(minX.y, maxX.y), std::max(minX.y, maxX.y)), newPos.y,
                 std::clamp(newPos.z, std::min(minZ.y, maxZ.y), std::max(minZ.y, maxZ.y))};
}

void MapNavigator::MouseDown() {
    if (mouseDown)
        return;
    mouseDownPosition = {pointer_, 0};
    mouseDown = true;
    const Engine::RaycastHit ground = GetHitFromPort(Viewport(), true);
    // Set even when the press lands on the interface, so a hold that later slides onto the map
    // pans from a fresh point.
    startPos = {ground.point.x, 0, ground.point.z};
    if (OverInterface())
        return;
    if (car && car->navigateByClick) {
        // Holds the car's camera off while the finger is down, so that it does not pull against a
        // pan.
        car->blockFollow = true;
        return;
    }
    const Engine::RaycastHit hit = GetHitFromPort(Viewport(), false);
    if (!hit)
        return;
    Engine::SceneObject& o = hit.collider->Owner();
    currentItem = o.Get<MapItem>();
    // The collider may sit on a child of the item, so the parent is tried too, one level up.
    if (!currentItem)
        if (Engine::Transform* parent = o.GetTransform().Parent())
            currentItem = parent->Owner().Get<MapItem>();
    if (currentItem)
        currentItem->MouseDown(hit.point, ground.point);
}

void MapNavigator::MouseHold() {
    if (OverInterface())
        return;
    Engine::RaycastHit h = GetHitFromPort(Viewport(), true);
    if (!currentItem && mouseDown && h) {
        // The camera goes against the finger so the ground seems to stick to it: a ground point
        // moving from x 5 to 7 takes 2 off camNewPos.x.
        camNewPos.x -= h.point.x - startPos.x;
        camNewPos.z -= h.point.z - startPos.z;
        SetFarCameraPos(camNewPos);
        h = GetHitFromPort(Viewport(), true);
    }
    if (currentItem)
        currentItem->MouseHold(h.point);
    // Moved along at each hit, so the next hold adds just the new movement. A ray that misses the
    // ground leaves the old point in place.
    if (h)
        startPos = {h.point.x, 0, h.point.z};
}

void MapNavigator::MouseUp() {
    if (!mouseDown)
        return;
    mouseDown = false;
    if (car && car->navigateByClick) {
        GetPathFromMouseUp();
        // A drag leaves GetPathFromMouseUp early with the camera still held off; with
        // navigateCamReturn on, a driving car gets it back here.
        if (car->navigateCamReturn && car->following)
            car->blockFollow = false;
    } else if (currentItem) {
        currentItem->MouseUp(GetHitFromPort(Viewport(), true).point);
        currentItem = {};
    }
}

void MapNavigator::GetPathFromMouseUp() {
    // Measured in screen units between press and release, so a long pan does not send the car off.
    if ((Vec2(mouseDownPosition.x, mouseDownPosition.y) - pointer_).Magnitude() > 100)
        return; // a drag
    car->blockFollow = false;
    if (!cam)
        return;
    const Engine::Ray ray = cam->ViewportPointToRay({Viewport(), 0});
    const Engine::RaycastHit hit =
        Engine::Physics3D::Raycast(ray, 99999, Engine::LayerMaskOf({"L_FLOOR", "L_FLOOR_CHARACTER"}));
    if (!hit)
        return;
    Vec3 destination;
    Engine::Transform& hitAt = hit.collider->GetTransform();
    if (hit.collider->Owner().Layer() == Engine::Layers::Floor) {
        // A second tap on the same building keeps the present trip; a tap on open ground clears
        // the memory, and the building can then be chosen again.
        if (lastTargetBuilding && lastTargetBuilding.Get() == &hitAt)
            return;
        lastClickPoint.y = -999;
        lastTargetBuilding = &hitAt;
        // A building's middle is no place to drive to, so the goal is shifted toward -z by half an
        // island and half a road: 50 + 5 = 55 with the default sizes.
        const float below = car->map ? car->map->islandHeight / 2 + car->map->roadWidth / 2 : 0;
        destination = hitAt.Position() - Vec3(0, 0, below);
    } else {
        Engine::LogDebug("IN");
        destination = hit.point;
        lastTargetBuilding = {};
        lastClickPoint = hit.point;
    }
    if (car->target && car->map) {
        Vec3 onMap = car->map->FromWorld(destination);
        // The target must be moved before FindPath, which takes no arguments. Height is set in the
        // map's frame, at the same 0.22 the car uses.
        car->target->SetPosition(car->map->ToWorld({onMap.x, 0.22f, onMap.z}));
        vMapPathfinding& finder = *car->map->pathfinding;
        finder.FindPath();
        // An unset newPath means the search gave nothing, so it is tried once more one unit lower
        // on the map's z.
        if (!finder.grid->newPath) {
            onMap.z -= 1;
            car->target->SetPosition(car->map->ToWorld({onMap.x, 0.22f, onMap.z}));
            finder.FindPath();
        }
    }
    // Raised even if both searches failed; FollowPath ends the trip by itself when no nodes are
    // left.
    car->followPath = true;
}

MW_COMPONENT(MapNavigator, Core::MWBehaviour, speed, car, cam, startPos, rayHit, currentItem, camDragSpeed,
             camFollowSpeed, camReturnSpeed, minX, minZ, maxX, maxZ, camNewPos, mouseDownPosition, mouseDown,
             lastTargetBuilding, lastClickPoint, camDragEdgePercent, touchArea, panStartDistance, panStartText);

} // namespace Mirrowen::Features
