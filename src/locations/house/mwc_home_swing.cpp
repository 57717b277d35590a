/*
 * Drives two kinds of swing by turning transforms about z from coroutines. The seat follows its
 * socket: an arrival starts an endless to-and-fro with a looping sound, and a removal or discard
 * stops both and sets the seat upright. The tap swing answers a press with a set number of
 * shrinking swings, and is stopped when its socket is about to receive something. Both take their
 * in-between angles from SwingAngle.
 */
#include "locations/house/mwc_home_swing.hpp"

#include <algorithm>
#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

// Gives the angle with `left` seconds to go, measured back from end, so it lands exactly on end
// when left reaches 0. The difference is folded into -180 to 180 to turn the shorter way: from 350
// to 10 it is 340, then -20, so halfway gives 10 - 10 = 0 rather than 180.
float SwingAngle(float start, float end, float left, float duration) {
    // A duration of zero or less counts as finished, which avoids the division and gives end at
    // once.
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
// Sitting down passes 0 and true, which clears the hands and leaves them no room; leaving passes 2
// and false, which opens them again without discarding.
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

// The sound is prepared before the check for a first occupant, because the receive handler plays
// it at once. With no clip or manager soundController stays null and the seat swings silently.
Engine::Routine MWCHomeSwingSeat::YStart() {
    if (!myObject || !mySocket)
        co_return;
    Core::MWSoundManager* manager = Core::MWSoundManager::Instance.Get();
    if (sound && manager) {
        soundController = manager->AllocForCustomUse(sound, true, false, nullptr);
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
    mySocket->OnReceivedObject.Remove<&MWCHomeSwingSeat::MySocket_OnReceivedObject>(this);
    mySocket->OnRemovedObject.Remove<&MWCHomeSwingSeat::MySocket_OnRemovedObject>(this);
    mySocket->OnDiscardObject.Remove<&MWCHomeSwingSeat::MySocket_OnRemovedObject>(this);
    RemoveCharacter();
}

void MWCHomeSwingSeat::MySocket_OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    ReceiveCharacter(draggable);
    if (soundController && !soundController->IsPlaying())
        soundController->Play();
    // The first leg covers half the arc, from rest to myAngle, so it gets half the time: with
    // myAngle 10 and myDuration 2 it turns 10 degrees in 1 second, and later legs 20 degrees in 2.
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
    // The removal may concern something else in the socket. While the tracked character is still
    // found there, its hands stay closed and its handler stays on.
    if (mySocket && mySocket->GetInChildren<MWECharacterController>() == character)
        return;
    character->OnBecameVisible.Remove<&MWCHomeSwingSeat::HandleBecomeVisible>(this);
    SetHands(*character, 2, false);
    character = nullptr;
}

void MWCHomeSwingSeat::MySocket_OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
    RemoveCharacter();
    // Rotate does not end by itself while myObject exists, so it has to be stopped, or its next
    // frame would tilt the seat again.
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

// Swings between myAngle and -myAngle until stopped, reading the start of each leg back from the
// transform. SwingAngle takes the shorter way, so myAngle has to stay below 90 for the full legs
// to pass through the upright.
Engine::Routine MWCHomeSwingSeat::Rotate(int direction, float currentDuration) {
    for (;;) {
        if (!myObject)
            co_return;
        const float endTime = Engine::Time() + currentDuration;
        const float start = AngleZ(*myObject), end = myAngle * static_cast<float>(direction);
        while (Engine::Time() < endTime) {
            if (!myObject)
                co_return;
            SetAngleZ(*myObject, SwingAngle(start, end, endTime - Engine::Time(), currentDuration));
            co_await Engine::NextFrame();
        }
        if (!myObject)
            co_return;
        SetAngleZ(*myObject, end);
        // This wait also gives a leg of zero duration one frame; without it a myDuration of 0
        // would loop forever inside a single frame.
        co_await Engine::NextFrame();
        direction = -direction;
        currentDuration = myDuration;
    }
}

MW_COMPONENT(MWCHomeSwingSeat, MWBehaviour, myObject, mySocket, myAngle, myDuration, sound);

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

void MWCHomeOnClickForce::WhenDestroyed() {
    MWInteractive::WhenDestroyed();
    if (!mySocket)
        return;
    mySocket->OnBeforeReceivedObject.Remove<&MWCHomeOnClickForce::MySocket_OnBeforeReceivedObject>(this);
    mySocket->OnRemovedObject.Remove<&MWCHomeOnClickForce::MySocket_OnRemovedObject>(this);
    mySocket->OnDiscardObject.Remove<&MWCHomeOnClickForce::MySocket_OnRemovedObject>(this);
}

void MWCHomeOnClickForce::ThisSetCollider(bool value) {
    if (!setCollider)
        return;
    if (Ref<Engine::Collider2D> c = Get<Engine::Collider2D>())
        c->SetEnabled(value);
}

// A press to the right of the object's position turns towards negative angles first, otherwise
// towards positive ones. With setCollider off a press can come mid-swing; the running routine is
// then stopped and the new one starts from the angle reached.
void MWCHomeOnClickForce::OnPointerDown(Ref<MWBehaviour>, Vec2 position) {
    ThisSetCollider(false);
    StopAllRoutines();
    const int direction = position.x > WorldPositionX() ? -1 : 1;
    Engine::StartRoutine(*this, MyMove(myBounceCount, myAngle, myDuration, direction));
}

// Runs n swings, changing direction each time. With myBounceCount 3 and myAngle 12 the angles go
// 0, 12, -4, 0: the second swing spans 2 * 12 * 2 / 3 = 16 and the last 4. Those after the first
// take 2 * myDuration. A count of 1 or less gives one swing that stays at its end angle.
Engine::Routine MWCHomeOnClickForce::MyMove(int n, float currentAngle, float currentDuration, int direction) {
    for (;;) {
        if (!rotateThis)
            co_return;
        const float endTime = Engine::Time() + currentDuration;
        const float start = AngleZ(*rotateThis), end = start + currentAngle * static_cast<float>(direction);
        while (Engine::Time() < endTime) {
            if (!rotateThis)
                co_return;
            rotateThis->SetLocalEulerAngles({0, 0, SwingAngle(start, end, endTime - Engine::Time(), currentDuration)});
            co_await Engine::NextFrame();
        }
        if (!rotateThis)
            co_return;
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
    // Stopping MyMove also cancels its closing ThisSetCollider(true), which would otherwise switch
    // the collider on again with the socket filled.
    StopAllRoutines();
}

void MWCHomeOnClickForce::MySocket_OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
    ThisSetCollider(true);
}

MW_COMPONENT(MWCHomeOnClickForce, Core::MWInteractive, rotateThis, mySocket, myDuration, myAngle, myBounceCount,
             setCollider);

} // namespace Mirrowen::Locations
