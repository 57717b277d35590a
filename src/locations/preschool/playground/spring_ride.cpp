/*
 * Rocks a body and its seats with a pair of routines: one tilts them, the other stretches the
 * spring and lifts them by the same sine. Seat events recount the riders, and only a change
 * between none and some starts or ends the motion. The slots rocking and springing hold either the
 * moving pair or the settling pair, so StopEverything ends whichever is on. Visibility events keep
 * a second count, of hidden riders, which pauses the ride when it equals the first.
 */
#include "locations/preschool/playground/spring_ride.hpp"

#include <algorithm>
#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/time/clock.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

void MWCPreschoolSpringVehichle::WhenStarted() {
    body = rBody.Target();
    spring = rSpring.Target();
    for (const Ref<MWSocket>& s : seatSockets)
        if (s) {
            s->OnReceivedObject.Add<&MWCPreschoolSpringVehichle::HandleRecieveSocket>(this);
            s->OnRemovedObject.Add<&MWCPreschoolSpringVehichle::HandleRemoveSocket>(this);
        }
    // The rest angles and height are read before any routine of this object is started here; read
    // in mid-swing, they would make a tilted or lifted pose the one to settle to.
    if (body) {
        oRot = body->GetTransform().EulerAngles();
        yPos = body->GetTransform().Position().y;
    }
    if (spring)
        yScale = spring->GetTransform().LocalScale().y;
    ac = BorrowSound(*this, loopSound, {.keep = true, .at = this});
    if (ac) {
        ac->SetLoop(true);
        ac->SetLockZToCamera(true);
    }
    // Riders already seated are counted without starting the ride, so the next arrival is not
    // taken for the first.
    occupiedSeats = Riders();
}

// Riders are counted from what the seats hold, so a seat emptied and filled again in one go, or a rider whose way
// in ends after the count was taken, never counts twice.
int MWCPreschoolSpringVehichle::Riders() const {
    int n = 0;
    for (const Ref<MWSocket>& s : seatSockets)
        if (s)
            n += s->Count();
    return n;
}

// Body and seats are separate objects and get the same angles, which keeps the riders in line with
// the body.
void MWCPreschoolSpringVehichle::Tilt(float degrees) {
    const Vec3 angles{0, 0, degrees};
    if (body)
        body->GetTransform().SetEulerAngles(angles);
    if (sockets)
        sockets->GetTransform().SetEulerAngles(angles);
}

void MWCPreschoolSpringVehichle::Heights(float y) {
    for (const Ref<Engine::SceneObject>& o : {body, sockets})
        if (o) {
            Vec3 p = o->GetTransform().Position();
            p.y = y;
            o->GetTransform().SetPosition(p);
        }
}

void MWCPreschoolSpringVehichle::StopEverything() {
    rocking.Stop();
    springing.Stop();
}

// The phase in step is not reset, so after a pause the tilt goes on from the angle at which it
// stopped.
void MWCPreschoolSpringVehichle::StartRocking() {
    if (ac && loopSound)
        ac->Play();
    rocking.Restart(this, RockVehicle());
    springing.Restart(this, MoveSpring());
}

void MWCPreschoolSpringVehichle::HandleRecieveSocket(Ref<MWDraggableObject> draggable) {
    if (const Ref<Extensions::MWECharacterController> doll = draggable->Get<Extensions::MWECharacterController>()) {
        doll->OnBecameInvisible.Add<&MWCPreschoolSpringVehichle::HandleOnInvisible>(this);
        doll->OnBecameVisible.Add<&MWCPreschoolSpringVehichle::HandleOnVisible>(this);
    }
    // Going from 0 to 1 starts the ride; going from 1 to 2 returns, so a second rider does not set
    // off the start sound or restart the routines.
    const int before = occupiedSeats;
    occupiedSeats = Riders();
    if (before > 0 || occupiedSeats == 0)
        return;
    StopEverything();
    // The cast gives both branches of the conditional one pointer type, as a transform and this
    // class have no common one by themselves.
    PlayOnce(*this, startSound,
             {.at = sockets ? static_cast<const Engine::Component*>(&sockets->GetTransform()) : this});
    StartRocking();
}

void MWCPreschoolSpringVehichle::HandleRemoveSocket(Ref<MWDraggableObject> draggable) {
    if (const Ref<Extensions::MWECharacterController> doll = draggable->Get<Extensions::MWECharacterController>()) {
        doll->OnBecameInvisible.Remove<&MWCPreschoolSpringVehichle::HandleOnInvisible>(this);
        doll->OnBecameVisible.Remove<&MWCPreschoolSpringVehichle::HandleOnVisible>(this);
    }
    const int before = occupiedSeats;
    occupiedSeats = Riders();
    if (before == 0 || occupiedSeats > 0)
        return;
    StopEverything();
    // The settling routines use the same slots as the moving ones, so Rocking() stays true until
    // the swing-out has ended.
    rocking.Restart(this, StopRocking());
    springing.Restart(this, ResetSpring());
    if (ac)
        ac->Stop();
}

void MWCPreschoolSpringVehichle::HandleOnInvisible() {
    // With two riders the first to hide gives 1 against 2 and the ride goes on; the second makes
    // the counts equal and pauses it.
    ++nrOfHiddenCharacters;
    if (nrOfHiddenCharacters != occupiedSeats)
        return;
    StopEverything();
    if (ac)
        ac->Stop();
    // Stretch and height return to rest, while the tilt stays where it was.
    if (spring) {
        Vec3 s = spring->GetTransform().LocalScale();
        s.y = yScale;
        spring->GetTransform().SetLocalScale(s);
    }
    Heights(yPos);
}

void MWCPreschoolSpringVehichle::HandleOnVisible() {
    --nrOfHiddenCharacters;
    for (const Ref<MWSocket>& s : seatSockets)
        if (s)
            for (int i = 0; i < s->Count(); ++i)
                if (const Ref<MWDraggableObject> d = s->GetDraggableAtIndex(i))
                    if (d->Get<Extensions::MWECharacterController>())
                        d->GetTransform().SetLocalEulerAngles({0, 0, 0});
    // With two riders hidden, the first to return lowers the count to 1, and 2 == 1 + 1 starts the
    // ride. The second lowers it to 0, which no longer matches, so the running pair is not
    // restarted.
    if (occupiedSeats == nrOfHiddenCharacters + 1)
        StartRocking();
}

Routine MWCPreschoolSpringVehichle::RockVehicle() {
    for (;;) {
        // The phase grows by 2 radians a second, so a full swing takes about 3.1 seconds and
        // reaches 11 degrees to either side.
        Tilt(std::sin(step) * maxTilt);
        step += 2 * Engine::DeltaTime();
        co_await NextFrame();
    }
}

Routine MWCPreschoolSpringVehichle::MoveSpring() {
    for (;;) {
        // The same offset goes to the spring's scale and to the height, so the body rises as the
        // spring stretches, by at most 0.07.
        const float s = std::sin(8 * Engine::Time()) * bob;
        if (spring) {
            Vec3 sc = spring->GetTransform().LocalScale();
            sc.y = yScale + s;
            spring->GetTransform().SetLocalScale(sc);
        }
        Heights(yPos + s);
        co_await NextFrame();
    }
}

Routine MWCPreschoolSpringVehichle::StopRocking() {
    float r = std::sin(step);
    // The swing goes on from its present phase until it is within 0.03 * 11 = 0.33 degrees of
    // zero, where the change to the rest angles is small.
    while (std::fabs(r) > 0.03f) {
        Tilt(r * maxTilt);
        step += 2 * Engine::DeltaTime();
        r = std::sin(step);
        co_await NextFrame();
    }
    if (body)
        body->GetTransform().SetEulerAngles(oRot);
    if (sockets)
        sockets->GetTransform().SetEulerAngles(oRot);
    if (ac)
        ac->Stop();
}

Routine MWCPreschoolSpringVehichle::ResetSpring() {
    const float end = Engine::Time() + settleTime;
    while (Engine::Time() < end) {
        // The factor 2 is 1 / settleTime: with 0.5 seconds left t is 0, with 0.25 it is 0.5, and
        // at the end 1. A different settleTime needs a different factor.
        const float t = std::clamp(1 - 2 * (end - Engine::Time()), 0.f, 1.f);
        if (spring) {
            Vec3 sc = spring->GetTransform().LocalScale();
            // The share is taken of what is left now, not of the distance at the start, so the
            // spring closes in faster than t alone suggests.
            sc.y += (yScale - sc.y) * t;
            spring->GetTransform().SetLocalScale(sc);
        }
        const float y = body ? body->GetTransform().Position().y : yPos;
        Heights(y + (yPos - y) * t);
        co_await NextFrame();
    }
}

void MWCPreschoolSpringVehichle::WhenSaving() {
    Tilt(0);
    if (body)
        body->GetTransform().SetEulerAngles(oRot);
    if (sockets)
        sockets->GetTransform().SetEulerAngles(oRot);
    step = 0;
    Heights(yPos);
    // The count drops to zero although the riders keep their seats; WhenLoaded takes it from the
    // seats again.
    occupiedSeats = 0;
    if (ac)
        ac->Stop();
    StopEverything();
}

// The riders are seated again one seat at a time; the count is then taken from the seats and a single pair of
// routines runs, however many riders came back.
void MWCPreschoolSpringVehichle::WhenLoaded() {
    for (const Ref<MWSocket>& s : seatSockets) {
        if (!s || s->Count() == 0)
            continue;
        // The rider has to be held here before DiscardAll empties the seat, or there would be
        // nothing to hand back to Receive.
        const Ref<MWDraggableObject> rider = s->FirstChild();
        s->DiscardAll();
        if (rider)
            s->Receive(*rider);
    }
    occupiedSeats = Riders();
    StopEverything();
    if (occupiedSeats > 0)
        StartRocking();
}

MW_COMPONENT(MWCPreschoolSpringVehichle, MWBehaviour, rBody, rSpring, sockets, seatSockets, startSound, loopSound, oRot,
             yPos, yScale, step, nrOfHiddenCharacters, occupiedSeats);

} // namespace Mirrowen::Locations
