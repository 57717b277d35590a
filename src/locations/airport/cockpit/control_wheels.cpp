/*
 * Turns one wheel, or two together, while a finger drags, and sends them back upright when it lets
 * go. Drag events go through WheelTurning::Step, which decides from the finger's x and the wheel's
 * present angle whether there is a turn this time. Letting go puts a hold on the wheel's collider
 * and starts a tween; CompletedReturn gives the hold up.
 */
#include "locations/airport/cockpit/control_wheels.hpp"

#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

namespace {
// The turn about the view axis, 0 to 360.
float Angle(const Engine::Transform& t) {
    // fmod keeps the sign, so a negative angle is moved up by one full turn: -35 becomes 325, the
    // form the limits in Step are written in.
    float z = std::fmod(t.EulerAngles().z, 360.f);
    return z < 0 ? z + 360 : z;
}
void Turn(Engine::Transform& t, Vec3 axis, float degrees) {
    t.SetEulerAngles(t.EulerAngles() + axis * degrees);
}
} // namespace

bool WheelTurning::Step(float x, float angle, float degrees, Vec3& axis) {
    nowX = x;
    bool turn = false;
    // The allowed arc runs through 0, hence the "or": 330 and 30 pass, 180 does not. The angle is
    // tested before the turn, so a step may end a little past the limit: 34 plus a step of 1.8
    // gives 35.8, and the next call gives no turn.
    if (x != previousX && (angle >= clampRight || angle <= clampLeft)) {
        axis = (x > previousX ? rotateRight : rotateLeft) * degrees;
        turn = true;
    }
    previousX = x;
    return turn;
}

void MWCAirportPilotHandle::WhenStarted() {
    handleCollider = Get<Engine::Collider2D>();
    clickable->OnPointerDrag.Add<&MWCAirportPilotHandle::Dragging>(this);
    clickable->OnPointerUp.Add<&MWCAirportPilotHandle::PointerUp>(this);
}

void MWCAirportPilotHandle::Dragging(Vec2 position) {
    Vec3 by{};
    // Only the direction of the finger counts, not how far it went. The axis from Step already
    // carries the degrees for this frame, so Turn multiplies by 1.
    if (turning.Step(position.x, Angle(GetTransform()), turnSpeed * Engine::DeltaTime(), by))
        Turn(GetTransform(), by, 1);
}

void MWCAirportPilotHandle::PointerUp() {
    if (handleCollider)
        returning = Hold(handleCollider);
    Tween::Turn(*this, {0, 0, 0}).Speed(returnSpeed).Ease(Engine::Ease::InOutSine).OnComplete([this] {
        CompletedReturn();
    });
}

MW_REGISTER(MWCAirportPilotHandle, MWBehaviour) {
    MW_FIELDS(MWCAirportPilotHandle, turnSpeed, returnSpeed)
    type.Operation<&MWCAirportPilotHandle::CompletedReturn>("CompletedReturn");
}

void MWCAirportPilotHandles::WhenStarted() {
    clickable->OnPointerDrag.Add<&MWCAirportPilotHandles::Dragging>(this);
    clickable->OnPointerUp.Add<&MWCAirportPilotHandles::PointerUp>(this);
}

void MWCAirportPilotHandles::Dragging(Vec2 position) {
    if (!handle1)
        return;
    Vec3 by{};
    // The first wheel's angle decides for both, and both get the same turn, which keeps them in
    // step.
    if (!turning.Step(position.x, Angle(handle1->GetTransform()), turnSpeed * Engine::DeltaTime(), by))
        return;
    for (const Ref<Engine::SceneObject>& wheel : {handle1, handle2})
        if (wheel)
            Turn(wheel->GetTransform(), by, 1);
}

void MWCAirportPilotHandles::PointerUp() {
    if (handleCollider1)
        returning1 = Hold(handleCollider1);
    if (handleCollider2)
        returning2 = Hold(handleCollider2);
    if (handle1)
        Tween::Turn(*handle1, {0, 0, 0}).Speed(returnSpeed).Ease(Engine::Ease::InOutSine);
    // The second wheel's arrival frees both colliders; with no second wheel there is no such
    // callback, so they are freed at once.
    if (handle2)
        Tween::Turn(*handle2, {0, 0, 0}).Speed(returnSpeed).Ease(Engine::Ease::InOutSine).OnComplete([this] {
            CompletedReturn();
        });
    else
        CompletedReturn();
}

void MWCAirportPilotHandles::CompletedReturn() {
    returning1.Release();
    returning2.Release();
}

MW_REGISTER(MWCAirportPilotHandles, MWBehaviour) {
    MW_FIELDS(MWCAirportPilotHandles, handle1, handle2, turnSpeed, returnSpeed, handleCollider1, handleCollider2)
    type.Operation<&MWCAirportPilotHandles::CompletedReturn>("CompletedReturn");
}

} // namespace Mirrowen::Locations
