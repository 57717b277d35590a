/*
 * Rocks a transform through one coroutine, which a tap starts and a new tap or an arriving object
 * stops. With setCollider, the collider goes off at the tap and comes on again after the last
 * swing, so it catches no tap in between. While the socket holds something, the socket handlers
 * keep it off until the object is removed or discarded.
 */
#include "locations/house/rocks_when_tapped.hpp"

#include <algorithm>
#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sound/sounds.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/house/yard/swing.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

namespace {
float AngleZ(const Engine::Transform& t) {
    return t.LocalEulerAngles().z;
}
} // namespace

// --- The tap swing.

void MWCHomeOnClickForce::WhenStarted() {
    Engine::StartRoutine(*this, YStart());
}

Engine::Routine MWCHomeOnClickForce::YStart() {
    if (!rotateThis)
        rotateThis = Ref<Engine::Transform>(&GetTransform());
    GetTransform().SetLocalEulerAngles({0, 0, 0});
    ThisSetCollider(true);
    if (mySocket) {
        mySocket->OnBeforeReceivedObject.Add<&MWCHomeOnClickForce::MySocket_OnBeforeReceivedObject>(this);
        mySocket->OnRemovedObject.Add<&MWCHomeOnClickForce::MySocket_OnRemovedObject>(this);
        mySocket->OnDiscardObject.Add<&MWCHomeOnClickForce::MySocket_OnRemovedObject>(this);
    }
    co_return;
}

void MWCHomeOnClickForce::ThisSetCollider(bool value) {
    if (!setCollider)
        return;
    if (Ref<Engine::Collider2D> c = Get<Engine::Collider2D>())
        c->SetEnabled(value);
}

void MWCHomeOnClickForce::OnPointerDown(Ref<MWBehaviour>, Vec2 position) {
    ThisSetCollider(false);
    StopAllRoutines();
    // A finger right of the centre gives -1, a negative angle; one exactly on it counts as left.
    const int direction = position.x > WorldPositionX() ? -1 : 1;
    Engine::StartRoutine(*this, MyMove(myBounceCount, myAngle, myDuration, direction));
}

// With 4 swings of 15 degrees from angle 0 and direction 1, the steps are 15, 22.5, 15 and 7.5 and
// the swings end at 15, -7.5, 7.5 and 0. With a myDuration of 1 they last 1, 2, 2 and 2 seconds.
Engine::Routine MWCHomeOnClickForce::MyMove(int n, float currentAngle, float currentDuration, int direction) {
    for (;;) {
        if (!rotateThis)
            co_return;
        const float endTime = Engine::Time() + currentDuration;
        // Read from the transform, so a rocking that interrupts another goes on from the angle
        // reached.
        const float start = AngleZ(*rotateThis), end = start + currentAngle * static_cast<float>(direction);
        while (Engine::Time() < endTime) {
            if (!rotateThis)
                co_return;
            rotateThis->SetLocalEulerAngles({0, 0, SwingAngle(start, end, endTime - Engine::Time(), currentDuration)});
            co_await Engine::NextFrame();
        }
        if (!rotateThis)
            co_return;
        // The loop stops at the last frame before endTime, short of the end, so the exact angle is
        // set here for the next swing to start from.
        rotateThis->SetLocalEulerAngles({0, 0, end});
        co_await Engine::NextFrame();
        if (n <= 1) {
            ThisSetCollider(true);
            co_return;
        }
        // The last swing goes back by exactly this one's end angle, to rest; the others shrink evenly.
        currentAngle = n == 2 ? end * static_cast<float>(direction)
                              : 2 * myAngle * static_cast<float>(n - 1) / static_cast<float>(myBounceCount);
        n -= 1;
        currentDuration = 2 * myDuration;
        direction = -direction;
    }
}

void MWCHomeOnClickForce::MySocket_OnBeforeReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
    GetTransform().SetLocalEulerAngles({0, 0, 0});
    ThisSetCollider(false);
    // A stopped rocking never reaches the line that turns the collider back on, so it stays off
    // until the object leaves.
    StopAllRoutines();
}

void MWCHomeOnClickForce::MySocket_OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
    ThisSetCollider(true);
}

MW_COMPONENT(MWCHomeOnClickForce, Core::MWInteractive, rotateThis, mySocket, myDuration, myAngle, myBounceCount,
             setCollider);

} // namespace Mirrowen::Locations
