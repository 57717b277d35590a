/*
 * The seat's socket events drive everything here: an arrival starts the creak and the endless
 * Rotate routine, a removal or a discard stops both and levels the swinging part. A doll among the
 * arrivals is remembered in `character`, which keeps its hands shut until it has left the seat.
 * Rotate takes its angles from SwingAngle, which works from the time left and keeps no state.
 */
#include "locations/house/yard/swing.hpp"

#include <algorithm>
#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sound/sounds.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

// Works back from the end: `delta` is the way from end to start brought into (-180, 180], and the
// share of time left says how much of it remains. From 350 to 30 with 0.5 of 1 second left, delta
// is 320, then -40, and the result is 30 - 20 = 10. With no time left, or a duration of 0, it is
// exactly `end`.
float SwingAngle(float start, float end, float left, float duration) {
    const float r = duration > 0 ? std::clamp(left / duration, 0.f, 1.f) : 0.f;
    float delta = std::fmod(start - end, 360.f);
    if (delta < 0)
        delta += 360;
    if (delta > 180)
        delta -= 360;
    return end + r * delta;
}

namespace {
float AngleZ(const Engine::Transform& t) {
    return t.LocalEulerAngles().z;
}
void SetAngleZ(Engine::Transform& t, float z) {
    const Engine::Vec3 e = t.LocalEulerAngles();
    t.SetLocalEulerAngles({e.x, e.y, z});
}
void SetHands(MWECharacterController& c, int capacity, bool empty) {
    for (const Ref<MWSocket>& hand : {c.socketData.leftHand, c.socketData.rightHand}) {
        if (!hand)
            continue;
        if (empty)
            hand->DiscardAll();
        hand->maxAcceptedItems = capacity;
    }
}
} // namespace

// --- The swing seat.

void MWCHomeSwingSeat::WhenStarted() {
    Engine::StartRoutine(*this, YStart());
}

Engine::Routine MWCHomeSwingSeat::YStart() {
    if (!myObject || !mySocket)
        co_return;
    // The sound is borrowed before the first occupant is handled below, because that handler is
    // what plays it.
    if (sound) {
        soundController = Core::BorrowSound(*this, sound, {.keep = true});
        if (soundController) {
            soundController->SetParent(&GetTransform());
            soundController->SetLockZToCamera(true);
            soundController->SetLoop(true);
            soundController->SetIs3D(true);
        }
    }
    // An occupant there from the start, as a restored room left it, swings and creaks as one just seated.
    if (Ref<MWDraggableObject> first = mySocket->FirstChild())
        MySocket_OnReceivedObject(Ref<MWBehaviour>(mySocket.Get()), first);
    mySocket->OnReceivedObject.Add<&MWCHomeSwingSeat::MySocket_OnReceivedObject>(this);
    mySocket->OnRemovedObject.Add<&MWCHomeSwingSeat::MySocket_OnRemovedObject>(this);
    mySocket->OnDiscardObject.Add<&MWCHomeSwingSeat::MySocket_OnRemovedObject>(this);
}

void MWCHomeSwingSeat::WhenDestroyed() {
    if (!mySocket)
        return;
    RemoveCharacter();
}

void MWCHomeSwingSeat::MySocket_OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    ReceiveCharacter(draggable);
    if (soundController && !soundController->IsPlaying())
        soundController->Play();
    // The first leg goes from the middle to one side, half of a full swing, so it gets half the
    // time. With 30 degrees and 1 second: 0 to 30 in 0.5 s, then 30 to -30 in 1 s.
    Engine::StartRoutine(*this, Rotate(1, 0.5f * myDuration));
}

void MWCHomeSwingSeat::ReceiveCharacter(Ref<MWDraggableObject> draggable) {
    if (character || !draggable)
        return;
    character = draggable->Get<MWECharacterController>();
    if (!character)
        return;
    character->OnBecameVisible.Add<&MWCHomeSwingSeat::HandleBecomeVisible>(this);
    SetHands(*character, 0, true);
}

void MWCHomeSwingSeat::RemoveCharacter() {
    if (!character)
        return;
    // A doll that is still under the socket stays the occupant, with its hands shut and its
    // listener in place.
    if (mySocket && mySocket->GetInChildren<MWECharacterController>() == character)
        return;
    character->OnBecameVisible.Remove<&MWCHomeSwingSeat::HandleBecomeVisible>(this);
    SetHands(*character, 2, false);
    character = nullptr;
}

void MWCHomeSwingSeat::MySocket_OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
    RemoveCharacter();
    // Rotate does not end by itself while the swinging part exists, so it has to be stopped here.
    StopAllRoutines();
    if (myObject)
        myObject->SetLocalEulerAngles({0, 0, 0});
    if (soundController && soundController->IsPlaying())
        soundController->Stop();
}

void MWCHomeSwingSeat::HandleBecomeVisible(Ref<MWBehaviour> sender) {
    if (sender)
        sender->SetLocalRotation(0);
}

Engine::Routine MWCHomeSwingSeat::Rotate(int direction, float currentDuration) {
    for (;;) {
        if (!myObject)
            co_return;
        const float endTime = Engine::Time() + currentDuration;
        // Each leg starts from the angle the part really has, which may read as 330 instead of
        // -30; SwingAngle treats both alike.
        const float start = AngleZ(*myObject), end = myAngle * static_cast<float>(direction);
        while (Engine::Time() < endTime) {
            if (!myObject)
                co_return;
            SetAngleZ(*myObject, SwingAngle(start, end, endTime - Engine::Time(), currentDuration));
            co_await Engine::NextFrame();
        }
        if (!myObject)
            co_return;
        // The loop ends at some frame past endTime, so the exact end angle is set here.
        SetAngleZ(*myObject, end);
        // With a duration of 0 the inner loop never waits, and this wait is what keeps the outer
        // loop from spinning within one frame.
        co_await Engine::NextFrame();
        direction = -direction;
        currentDuration = myDuration;
    }
}

MW_COMPONENT(MWCHomeSwingSeat, MWBehaviour, myObject, mySocket, myAngle, myDuration, sound);

} // namespace Mirrowen::Locations
