/*
 * Moves the jack between being carried and standing at a place, and turns taps and handle strokes
 * into the tilt of the car. The pointer handlers share setAt, the place the jack stands at: Snap
 * sets it, the first drag clears it, and a tap reads it to choose the side to lift. Pumping tells
 * the side from the mirrored scale that Snap wrote. Both ways of lifting end in LockSides, which
 * frees the wheel on the raised side and holds the other. The shadow component only follows the
 * drag and release events of its own clickable.
 */
#include "locations/police/garage/car_jack.hpp"

#include <algorithm>
#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/police/garage/police_car.hpp"

namespace Mirrowen::Locations {

namespace {
// Takes an empty reference too, so callers can hand over a socket's first child unchecked.
void EnableColliders(const Ref<MWDraggableObject>& thing, bool enabled) {
    if (thing)
        for (const Ref<Engine::Collider2D>& c : thing->Owner().GetAll<Engine::Collider2D>())
            c->SetEnabled(enabled);
}
void EnableSocket(const Ref<MWSocket>& socket, bool enabled) {
    if (socket)
        if (Ref<Engine::BoxCollider2D> c = socket->Get<Engine::BoxCollider2D>())
            c->SetEnabled(enabled);
}
} // namespace

void MWCCarJack::WhenStarted() {
    if (dragPoint) {
        dragPoint->OnPointerDown.Add<&MWCCarJack::DragPoint_OnPointerDown>(this);
        dragPoint->OnPointerHold.Add<&MWCCarJack::DragPoint_OnPointerHold>(this);
    }
    ac = BorrowSound(*this, soundAc, {.keep = true, .at = this});
    clickable = Get<MWDraggableObject>();
    // The press handler is not added here: Arm adds it, because a tap may lift only while the jack
    // is armed.
    if (clickable) {
        clickable->OnPointerUp.Add<&MWCCarJack::Clickable_OnPointerUp>(this);
        clickable->OnPointerDrag.Add<&MWCCarJack::Clickable_OnPointerDrag>(this);
    }
    // A jack saved standing under the car is ready again after a restart: its handle pumps and a tap lifts.
    Engine::Transform* parent = GetTransform().Parent();
    if (parent && (parent == distLeft.Get() || parent == distRight.Get())) {
        // The standing place is worked out from the parent, since setAt is not among the
        // registered fields.
        setAt = Ref<Engine::Transform>(parent);
        SetHandleCollider(true);
        Arm(true);
    } else {
        SetHandleCollider(false);
    }
}

float MWCCarJack::ArmAngle() const {
    if (!inside)
        return 0;
    // Brings the angle into the range from 0 up to but not including 360: -25 becomes 335, and 360
    // becomes 0.
    float z = std::fmod(inside->LocalEulerAngles().z, 360.f);
    return z < 0 ? z + 360 : z;
}

void MWCCarJack::Arm(bool armed) {
    if (!clickable)
        return;
    // Removing before adding keeps the handler on the event at most once, however often the jack
    // is armed.
    clickable->OnPointerDown.Remove<&MWCCarJack::Clickable_OnPointerDown>(this);
    if (armed)
        clickable->OnPointerDown.Add<&MWCCarJack::Clickable_OnPointerDown>(this);
}

void MWCCarJack::SetHandleCollider(bool enabled) {
    if (dragPoint)
        if (Ref<Engine::BoxCollider2D> c = dragPoint->Get<Engine::BoxCollider2D>())
            c->SetEnabled(enabled);
}

// Let go: near a place under the car it snaps there. The carried jack has left its place while it was held, so the
// place it stood at is remembered rather than read from its parent; let go at that same place (a tap), it is only
// put back, without a sound or a new arming.
void MWCCarJack::Clickable_OnPointerUp() {
    // Read before the loop, because Snap moves the jack and both places must be measured from
    // where it was let go.
    const Vec3 at = GetTransform().Position();
    for (const auto& [place, mirrored] : {std::pair{distLeft, 1.f}, std::pair{distRight, -1.f}}) {
        // This has to come before the comparison below, or an unset place would equal the empty
        // setAt of a free jack.
        if (!place)
            continue;
        if (place == setAt) {
            Snap(*place, mirrored, false);
            continue;
        }
        if ((place->Position() - at).Magnitude() < SNAP_DISTANCE && place->Owner().ActiveInHierarchy())
            Snap(*place, mirrored, true);
    }
}

void MWCCarJack::Snap(Engine::Transform& place, float mirrored, bool announce) {
    GetTransform().SetParent(&place, true);
    const Vec3 scale = GetTransform().LocalScale();
    // Set after the new parent, so that it is relative to the place; the sign of x is later read
    // back as the side the jack stands on.
    GetTransform().SetLocalScale({mirrored, 1, scale.z});
    GetTransform().SetPosition(place.Position());
    if (clickable) {
        // Falling is stopped and the body made kinematic so that physics does not pull the jack
        // off its place.
        clickable->StopFalling();
        if (Ref<Core::MWPhysics> physics = clickable->Physics())
            physics->SetKinematic(true);
    }
    setAt = Ref<Engine::Transform>(&place);
    // A jack put back after a tap leaves here with its arming unchanged, so the tap that has just
    // lifted the car does not arm it again.
    if (!announce)
        return;
    if (audioSource)
        audioSource->Play();
    SetHandleCollider(true);
    Arm(true);
    OnCarJackSet();
}

void MWCCarJack::InstantLift(Vec2 at, float angle) {
    if (inside) {
        const Vec3 e = inside->LocalEulerAngles();
        inside->SetLocalEulerAngles({e.x, e.y, ARM_UP});
    }
    if (!policeCar)
        return;
    Engine::Transform& car = policeCar->GetTransform();
    // Only x and y are replaced; the car keeps its depth.
    car.SetLocalPosition({at.x, at.y, car.LocalPosition().z});
    const Vec3 e = car.LocalEulerAngles();
    car.SetLocalEulerAngles({e.x, e.y, angle});
}

void MWCCarJack::Clickable_OnPointerDown() {
    if (!setAt)
        return;
    if (setAt == distLeft) {
        InstantLift(LEFT_UP, LEFT_UP_ANGLE);
        TiresLeftSide();
    } else if (setAt == distRight) {
        InstantLift(RIGHT_UP, RIGHT_UP_ANGLE);
        TiresRightSide();
    }
    // One lift for each arming: further taps do nothing until the jack is carried off and snaps to
    // a place again.
    Arm(false);
}

void MWCCarJack::Clickable_OnPointerDrag() {
    Arm(false);
    // The first drag event clears setAt, so the later ones of the same carry stop here and the car
    // is put down only once.
    if (!setAt)
        return;
    // The finger carries the jack away: the car comes down level and both wheels lock.
    setAt = {};
    SetHandleCollider(false);
    if (!policeCar)
        return;
    EnableSocket(leftTireSocket, false);
    EnableSocket(rightTireSocket, false);
    for (const Ref<MWSocket>& s : {leftTireSocket, rightTireSocket})
        if (s && s->Count() > 0)
            EnableColliders(s->FirstChild(), false);
    Engine::Transform& car = policeCar->GetTransform();
    car.SetLocalEulerAngles({0, 0, 0});
    car.SetLocalPosition({DOWN.x, DOWN.y, 0});
    if (inside)
        inside->SetLocalEulerAngles({0, 0, 0});
    if (handle)
        handle->SetLocalEulerAngles({0, 0, HANDLE_REST});
}

void MWCCarJack::DragPoint_OnPointerHold(Vec2 position) {
    if (!policeCar)
        return;
    // Measured from the last event, not from the start of the press; the press handler sets
    // lastHoldY so that the first hold does not jump.
    const float axis = (position.y - lastHoldY) * AXIS_PER_UNIT;
    lastHoldY = position.y;
    // A finger moving down 0.1 units gives an axis of -0.9375 and lowers deltaY by 4.6875, within
    // minY and maxY.
    deltaY = std::max(std::min(deltaY + PUMP * axis, maxY), minY);
    if (axis != 0 && handle)
        handle->SetLocalEulerAngles({0, 0, -deltaY});
    // Zero stands for no earlier reading, so the first hold only records deltaY and lifts nothing.
    if (oldDeltaY != 0) {
        const float mirrored = GetTransform().LocalScale().x;
        // Tested before this stroke turns the arm, so the wheel comes free on the hold event after
        // the one that brought the arm right up.
        if (ArmAngle() == ARM_UP && mirrored == 1)
            TiresLeftSide();
        else if (ArmAngle() == ARM_UP && mirrored == -1)
            TiresRightSide();
        const float diff = oldDeltaY - deltaY;
        // Only a falling deltaY lifts. An upward stroke brings the handle back and leaves the arm
        // and the car where they are.
        if (diff > 0) {
            if (diff >= LOUD_STROKE && ac && !ac->IsPlaying())
                ac->Play();
            // A stroke down turns the arm up from 0 (read as 360) toward 335, and no further.
            float angle = ArmAngle() - diff / 3;
            // From rest, a diff of 4.6875 gives 0 - 1.5625, which becomes 358.4375. The whole way
            // to 335 is 25 degrees, or 75 of handle travel, and may be spread over several
            // strokes.
            if (angle < 0)
                angle += 360;
            angle = std::clamp(angle, ARM_UP, 360.f);
            if (inside) {
                const Vec3 e = inside->LocalEulerAngles();
                inside->SetLocalEulerAngles({e.x, e.y, angle});
            }
            // The car turns about the pivot opposite the jack: a jack on the left, with scale 1,
            // uses the right pivot.
            const Ref<Engine::Transform>& pivot = mirrored > 0 ? policeCar->rightPivot : policeCar->leftPivot;
            // Once the arm is right up the car turns no further, however long the pumping goes on.
            if (angle > ARM_UP && pivot && inside) {
                const float factor = mirrored > 0 ? -TILT : TILT;
                // The farther the arm is from the pivot, the smaller the turn: at 2 units on the
                // left span is -9, so a diff of 4.5 turns the car by -0.5. At no distance span is
                // 0, and the check below avoids dividing by it.
                const float span = std::abs(pivot->Position().x - inside->Position().x) * factor;
                if (span != 0)
                    policeCar->GetTransform().RotateAround(pivot->Position(), {0, 0, 1}, diff / span);
            }
        }
    }
    // Stored after upward strokes as well, so the next diff counts only the movement since this
    // event.
    oldDeltaY = deltaY;
}

void MWCCarJack::LockSides(const Ref<MWSocket>& free, const Ref<MWSocket>& locked) {
    EnableSocket(free, true);
    if (free && free->Count() > 0)
        EnableColliders(free->FirstChild(), true);
    // A wheel that is on is held by switching off its own colliders; an empty socket is switched
    // off instead, so that no wheel can be put on there.
    if (locked && locked->Count() > 0)
        EnableColliders(locked->FirstChild(), false);
    else
        EnableSocket(locked, false);
}

void MWCPoliceCarJackShadow::WhenStarted() {
    if (clickable) {
        clickable->OnPointerDrag.Add<&MWCPoliceCarJackShadow::Dragged>(this);
        clickable->OnPointerUp.Add<&MWCPoliceCarJackShadow::LetGo>(this);
    }
}

// Switches the renderers rather than the object, so the shadow's object keeps its active state.
void MWCPoliceCarJackShadow::Show(bool shown) {
    if (Engine::SceneObject* shadow = spritesGo)
        for (const Ref<Engine::SpriteRenderer>& sprite : shadow->GetAllInChildren<Engine::SpriteRenderer>())
            sprite->SetEnabled(shown);
}

MW_COMPONENT(MWCCarJack, MWBehaviour, dragPoint, policeCar, leftTireSocket, rightTireSocket, soundAc, inside, handle,
             maxY, minY, distLeft, distRight, audioSource);
MW_COMPONENT(MWCPoliceCarJackShadow, MWBehaviour, spritesGo, clickable);

} // namespace Mirrowen::Locations
