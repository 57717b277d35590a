/*
 * Supplies the limits and the movement of a roll as free functions that keep no state: the caller
 * tests the view and the floor, and moves its object with Step.
 */
#include "extensions/toys/floor_roll.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Extensions::FloorRoll {

bool InsideCamera(float x, float margin) {
    Engine::Camera* camera = Core::MWCameraManager::Instance ? Core::MWCameraManager::Instance->GameCamera() : nullptr;
    if (!camera)
        return true;
    const float left = camera->ViewportToWorldPoint({0, 0, 0}).x + margin;
    const float right = camera->ViewportToWorldPoint({1, 0, 0}).x - margin;
    // The margin counts here a second time: for a view from -5 to 5 and a margin of 0.5, x may run
    // from -4 to 4.
    return x >= left + margin && x <= right - margin;
}

bool IsOnFloor(const Engine::Ref<Engine::Collider2D>& floor, Engine::Vec2 point, bool goingLeft, float stoppingOffset) {
    if (!floor)
        return false;
    if (dynamic_cast<Engine::PolygonCollider2D*>(floor.Get()) || dynamic_cast<Engine::BoxCollider2D*>(floor.Get()))
        return floor->OverlapPoint(point);
    if (dynamic_cast<Engine::EdgeCollider2D*>(floor.Get())) {
        // The middle of the edge's own bounds: an edge drawn from its object's origin ends where it ends.
        const Engine::Bounds b = floor->GetBounds();
        const float c = b.center.x, e = b.extents.x;
        // With the centre at 2, a half width of 3 and an offset of 0.2, a roll to the left lasts
        // while x is above -0.8, one to the right while it is below 4.8.
        return goingLeft ? c - e < point.x - stoppingOffset : c + e > point.x + stoppingOffset;
    }
    return false;
}

void Step(Engine::Transform& rolling, bool goingLeft, float rollDistance, float speed) {
    // A rollDistance of 2 at speed 3 moves 0.12 in a frame of 0.02 s. However long the frame, one
    // step covers at most rollDistance.
    const float d = rollDistance * std::clamp(speed * Engine::DeltaTime(), 0.f, 1.f);
    Engine::Vec3 p = rolling.Position();
    p.x += goingLeft ? -d : d;
    rolling.SetPosition(p);
}

} // namespace Mirrowen::Extensions::FloorRoll
