/*
 * Moves the held car along x between two track ends, mirrors it to face its course and asks the
 * camera manager to slide near the view's edges. A press starts the looping sound if the socket
 * holds something, and a release stops it. The fields prevX and deltaD carry the last position and
 * step from one hold call to the next.
 */
#include "locations/preschool/playground/pink_car.hpp"

#include <algorithm>
#include <cmath>

#include "core/camera/mw_camera_bounds.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"

namespace Mirrowen::Locations {

void MWCPreschoolPinkCar::WhenStarted() {
    scale = GetTransform().LocalScale();
    boxCollider = Get<Engine::BoxCollider2D>();
    socket = Owner().GetInChildren<MWSocket>();
    prevX = newX = GetTransform().Position().x;
}

bool MWCPreschoolPinkCar::EngineRunning() const {
    return ac && ac->IsPlaying();
}

void MWCPreschoolPinkCar::StopEngine() {
    if (ac)
        ac->Stop();
    ac = nullptr;
}

void MWCPreschoolPinkCar::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerDown(sender, position);
    if (!socket || socket->Count() == 0)
        return;
    // A loop left from an earlier press is stopped first, since ac keeps a single controller and
    // the old one could not be reached any more.
    StopEngine();
    ac = PlayOnce(*this, sound, {.loop = true});
}

void MWCPreschoolPinkCar::OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerUp(sender, position);
    StopEngine();
}

void MWCPreschoolPinkCar::OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerHold(sender, position);
    if (!leftP || !rightP)
        return;
    // std::clamp needs its bounds in order, so leftP must not lie to the right of rightP.
    newX = std::clamp(position.x, leftP->GetTransform().Position().x, rightP->GetTransform().Position().x);
    Engine::Transform& t = GetTransform();
    const float cx = t.Position().x;
    const float a = boxCollider ? 2 * boxCollider->Size().x : 0;
    const Ref<Core::MWCameraBounds> bounds = Core::MWCameraBounds::Instance();
    if (bounds && Core::MWCameraManager::Instance) {
        const Core::Rectangle view = bounds->Rect();
        if (cx - a < view.xMin())
            Core::MWCameraManager::Instance->Slide({cx - a - view.xMin() - 2 * deltaD, 0}, 1);
        else if (cx + a > view.xMax())
            Core::MWCameraManager::Instance->Slide({cx + a - view.xMax(), 0}, 1);
    }
    // The starting scale serves for going left and its mirror image for going right; equal values
    // keep the present facing.
    if (newX > prevX)
        t.SetLocalScale({-scale.x, scale.y, scale.z});
    else if (newX < prevX)
        t.SetLocalScale(scale);
    prevX = cx;
    Vec3 p = t.Position();
    // From 0 toward 10 the car reaches 2, then 3.6, so its steps shrink as it nears the finger.
    p.x = cx + (newX - cx) * follow;
    t.SetPosition(p);
    deltaD = std::fabs(p.x - prevX);
}

MW_COMPONENT(MWCPreschoolPinkCar, MWInteractive, leftP, rightP, sound);

} // namespace Mirrowen::Locations
