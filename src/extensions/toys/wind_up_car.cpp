/*
 * Drives a car along the floor it lands on until it reaches an x position worked out at the
 * landing. A release stores its height, a landing passes through Drop, which picks the target, and
 * Drive then moves the car frame by frame with sound and animation. A press ends the drive from
 * outside through the routine's tag, while an arrival cleans up inside the routine itself.
 */
#include "extensions/toys/wind_up_car.hpp"

#include <algorithm>
#include <cmath>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sound/sounds.hpp"
#include "core/utilities/physics_layer.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

namespace {

constexpr float PolygonStep = 0.25f; // how far apart the end of a shaped floor is looked for
// How near in x the car must be to its target for Drive to end.
constexpr float Arrived = 0.1f;

} // namespace

void MWEToyCar::WhenStarted() {
    Fill(draggable);
    // Only the first trigger box is measured; boxes that are no triggers are passed over.
    for (const Ref<Engine::BoxCollider2D>& box : Owner().GetAll<Engine::BoxCollider2D>())
        if (box->IsTrigger()) {
            offsetX = box->Size().x / 2 - box->Offset().x;
            break;
        }
    if (movingSound) {
        ac = BorrowSound(*this, movingSound, {.at = this});
        if (ac) {
            ac->SetLoop(true);
            ac->SetLockZToCamera(true);
        }
    }
}

// The id keeps the tags of different cars apart. Drop starts the drive under this text and Stop
// looks it up again, so both must build it here.
std::string MWEToyCar::Tag() const {
    return "toycar" + std::to_string(Id());
}

bool MWEToyCar::Driving() const {
    return drive.IsRunning();
}

void MWEToyCar::Stop() {
    Engine::StopRoutine(*this, Tag());
    if (ac)
        ac->Stop();
    if (anim) {
        anim->StopAnimation(true);
        anim->ResetAnimation(true);
    }
}

void MWEToyCar::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    Stop();
}

void MWEToyCar::OnPointerUp(Ref<MWBehaviour>, Vec2 position) {
    dropHeight = position.y;
}

void MWEToyCar::OnGroundDroped(Ref<MWBehaviour>, const Engine::Collision2D& collision) {
    // Drives off only if the floor's own y lies within 0.15 of the release height: with a floor at
    // 1.0, a release at 1.1 starts the car and one at 1.5 does not.
    if (collision.collider && std::abs(collision.collider->GetTransform().Position().y - dropHeight) <= 0.15f)
        Drop(collision.collider);
}

void MWEToyCar::OnGroundPlaced(Ref<MWBehaviour>, Ref<Engine::Collider2D> collider) {
    Drop(collider);
}

void MWEToyCar::Drop(Ref<Engine::Collider2D> collider) {
    // Done before the checks, so a landing on something that is no floor also ends an earlier
    // drive.
    Engine::StopRoutine(*this, Tag());
    if (!collider || collider->Owner().Layer() != Core::PhysicsLayer::L_FLOOR())
        return;
    float end = 0;
    if (dynamic_cast<Engine::PolygonCollider2D*>(collider.Get())) {
        const float y = WorldPositionY();
        end = WorldPositionX();
        // Probes to the right at the car's height until a point lies outside the shape. From x 2.0
        // on a floor ending at 2.6, the probes at 2.25 and 2.5 are inside and 2.75 ends the loop,
        // so the result can lie up to one step past the edge.
        while (collider->OverlapPoint({end, y}))
            end += PolygonStep;
    } else {
        end = collider->GetBounds().Max().x;
    }
    // A floor may reach beyond the room, so the nearer of the two limits counts; without a current
    // room the floor's end stands.
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        if (const Core::RoomInformations* room = cameras->CurrentRoom())
            end = std::min(end, room->rightLimit);
    drive = Engine::StartRoutine(*this, Drive(end - offsetX), Tag());
}

Engine::Routine MWEToyCar::Drive(float target) {
    targetX = target;
    if (ac && !ac->IsPlaying())
        ac->Play();
    if (anim)
        anim->PlayTheAnimation();
    while (true) {
        const float x = draggable ? draggable->WorldPositionX() : WorldPositionX();
        // The car is not moved onto the target here: for a target of 5.0 it may come to rest at
        // 4.92.
        if (std::abs(x - target) <= Arrived) {
            // Stop kills this routine: the rest is done here, and nothing after it runs.
            if (ac)
                ac->Stop();
            if (anim) {
                anim->StopAnimation(true);
                anim->ResetAnimation(true);
            }
            co_return;
        }
        const float step = Speed * Engine::DeltaTime();
        // The last step is cut to the distance left. At 4.85 with a step of 0.2 and a target of
        // 5.0 the car lands on 5.0, where a full step would overshoot to 5.05. Scaling by the
        // frame time keeps the pace independent of the frame rate.
        SetWorldPositionX(std::abs(target - x) <= step ? target : x + (target > x ? step : -step));
        co_await Engine::NextFrame();
    }
}

MW_COMPONENT(MWEToyCar, Core::MWInteractive, anim, movingSound);

} // namespace Mirrowen::Extensions
