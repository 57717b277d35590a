/*
 * Slides a door and turns its handle in one-second routines, and enables or disables each other's
 * colliders to keep the order: unlock, open, close, lock. For the door isOpen means slid aside;
 * for the handle it means unlocked. Both flags change only after the move, so each routine reads
 * its direction once at the start.
 */
#include "locations/airport/cabin/exit_door.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"

namespace Mirrowen::Locations {

namespace {
void Touchable(const Ref<MWBehaviour>& b, bool on) {
    if (!b)
        return;
    if (auto c = b->Get<Engine::Collider2D>())
        c->SetEnabled(on);
}
} // namespace

// Each tap runs a move from the same start values; the flag flips once at the end of each.
void MWCAirportAirplaneDoor::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    Engine::StartRoutine(*this, DoStuff());
}

Routine MWCAirportAirplaneDoor::DoStuff() {
    Engine::Transform* parent = GetTransform().Parent();
    if (!parent)
        co_return;
    Ref<Engine::SceneObject> moved(&parent->Owner());
    const bool closing = isOpen;
    // With closedXPos 0 and openXPos 4, opening stands at x 1 when u is 0.25, and closing at x 3.
    const float from = closing ? openXPos : closedXPos, to = closing ? closedXPos : openXPos;
    // The handle goes deaf before the door leaves its shut place and hears taps again only once it
    // is back, so an open door cannot be locked.
    if (!closing)
        Touchable(handle, false);
    co_await Over(1, [&](float u) {
        // The parent may be destroyed during the second, so it is checked at every step.
        if (!moved)
            return;
        Engine::Transform& t = moved->GetTransform();
        const Vec3 p = t.LocalPosition();
        t.SetLocalPosition({from + (to - from) * u, p.y, p.z});
    });
    if (closing)
        Touchable(handle, true);
    isOpen = !closing;
    co_await NextFrame();
}

void MWCAirportAirplaneDoorHandle::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    Engine::StartRoutine(*this, DoStuff());
}

Routine MWCAirportAirplaneDoorHandle::DoStuff() {
    Ref<Engine::SceneObject> pressed;
    if (Engine::Transform* parent = GetTransform().Parent())
        pressed = Ref<Engine::SceneObject>(&parent->Owner());
    const bool locking = isOpen;
    if (locking) {
        // Locking takes the door's taps and the exit sign away before the turn; unlocking gives
        // them back only after it, so the door cannot slide while the handle moves.
        Touchable(door, false);
        if (exitSign)
            exitSign->SetActive(false);
    } else {
        SetLocalRotation(0);
    }
    const float fromScale = pressed ? pressed->GetTransform().LocalScale().x : 1, toScale = locking ? 1.f : 0.98f;
    // With rotateByNormalized at 0.25, unlocking turns from 0 to 90 degrees and locking takes 90
    // off again. The reset to 0 above must come before this reading.
    const float fromAngle = LocalRotation(), turn = (locking ? -1 : 1) * rotateByNormalized * 360;
    co_await Over(1, [&](float u) {
        if (pressed) {
            Engine::Transform& t = pressed->GetTransform();
            const float s = fromScale + (toScale - fromScale) * u;
            t.SetLocalScale({s, s, t.LocalScale().z});
        }
        SetLocalRotation(fromAngle + turn * u);
    });
    if (!locking) {
        Touchable(door, true);
        if (exitSign)
            exitSign->SetActive(true);
    }
    isOpen = !locking;
    co_await NextFrame();
}

MW_COMPONENT(MWCAirportAirplaneDoor, MWInteractive, handle, openXPos, closedXPos, isOpen);
MW_COMPONENT(MWCAirportAirplaneDoorHandle, MWInteractive, door, exitSign, rotateByNormalized, isOpen);

} // namespace Mirrowen::Locations
