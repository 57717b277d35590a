/*
 * Drives the gym's equipment as separate components that share only a few small helpers. Each
 * reacts to the events of a socket, a clickable or a draggable. What takes time, such as the
 * scale's arrow, the dent's fade and the fan's blades, runs as a routine in a slot, which the
 * handlers stop or restart so that an older run does not write over a newer state. The barbell and
 * the rack instead control which plate may go on next, and the moving bar uses its parent as its
 * position.
 */
#include "locations/firestation/gym/gym_equipment.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

namespace {

void Show(Engine::SpriteRenderer* r, bool shown) {
    if (r)
        r->SetEnabled(shown);
}

Ref<MWAudioController> Looping(const MWBehaviour& host, Ref<Engine::AudioClip> clip) {
    Ref<MWAudioController> c = BorrowSound(host, clip, {.keep = true, .at = &host});
    if (c)
        c->SetLoop(true);
    return c;
}

} // namespace

// --- The treadmill.

void MWCFireStationThreadMill::WhenStarted() {
    ac = Looping(*this, sound);
    socket->OnReceivedObject.Add<&MWCFireStationThreadMill::Socket_OnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCFireStationThreadMill::Socket_OnRemovedObject>(this);
    // Someone the room brought back onto the belt gets it running.
    if (const Ref<MWDraggableObject> runner = socket->FirstChild()) {
        // The runner is already in the socket, so the handlers hooked above have not heard of an
        // arrival. Taking them out and putting them back makes the socket report it, which is why
        // the hooks must come first.
        socket->Remove(*runner);
        socket->Receive(*runner, true);
    }
}

void MWCFireStationThreadMill::Socket_OnReceivedObject() {
    running = true;
    if (Particle) {
        Show(IconOn.Get(), true);
        Particle->Play();
        if (ac)
            ac->Play();
    }
    Engine::Transform& belt = socket->GetTransform();
    // Ends an earlier bob before starting a new one: MoveBy is relative, and two on the same belt
    // would add up. The belt then goes up 0.05 in 0.18 s and back, over and over.
    Engine::Tween::Stop(belt.Owner());
    Engine::Tween::MoveBy(belt.Owner(), {0, 0.05f, 0}, 0.18f).Local().Ease(Engine::Ease::Linear).PingPong();
}

void MWCFireStationThreadMill::Socket_OnRemovedObject() {
    running = false;
    Show(IconOn.Get(), false);
    if (Particle)
        Particle->Stop();
    Engine::Transform& belt = socket->GetTransform();
    Engine::Tween::Stop(belt.Owner());
    // The bob may be cut off anywhere between 0 and 0.05, so the belt is put back once the tween
    // has stopped.
    socket->SetLocalPosition({0, 0});
    if (ac)
        ac->Stop();
}

MW_COMPONENT(MWCFireStationThreadMill, MWBehaviour, IconOn, Particle, sound);

// --- The scale.

void MWCFireStationWeightMachine::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCFireStationWeightMachine::Socket_OnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCFireStationWeightMachine::Socket_OnRemovedObject>(this);
}

void MWCFireStationWeightMachine::Socket_OnReceivedObject() {
    randomAngle = Engine::GameRandom().Range(13.3f, 217.f);
    arrow.Restart(this, ArrowAnimation(randomAngle));
}

Routine MWCFireStationWeightMachine::ArrowAnimation(float angle) {
    // Turns from 0 to minus the angle in one second; for 100 the arrow stands at -50 halfway. The
    // exact end is set once more afterwards.
    co_await Over(1, [this, angle](float t) {
        if (!machineArrow)
            return false;
        machineArrow->SetLocalEulerAngles({0, 0, -angle * t});
        return true;
    });
    if (machineArrow)
        machineArrow->SetLocalEulerAngles({0, 0, -angle});
}

void MWCFireStationWeightMachine::Socket_OnRemovedObject() {
    // Stopped first, or a running animation would turn the arrow away from 0 again.
    arrow.Stop();
    if (machineArrow)
        machineArrow->SetLocalEulerAngles({0, 0, 0});
}

MW_COMPONENT(MWCFireStationWeightMachine, MWBehaviour, machineArrow, randomAngle);

// --- The punching bag.

void MWCFireStationPunchingBag::WhenStarted() {
    ac = BorrowSound(*this, sound, {.keep = true, .at = this});
}

void MWCFireStationPunchingBag::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    // An earlier punch may still be fading; left running, it would dim the dent just made opaque
    // and then hide it.
    fade.Stop();
    if (dent) {
        Color c = dent->GetColor();
        c.a = 1;
        dent->SetColor(c);
        dent->GetTransform().SetPosition({position.x, position.y, 0});
        dent->Owner().SetActive(true);
    }
    if (ac)
        ac->Play();
    const Ref<MWClickableObject> clickable = sender.As<MWClickableObject>();
    const float x = clickable ? clickable->PointerPosition().x : position.x;
    // The push goes away from the side that was hit: a punch left of the bag's position gives a
    // positive force, any other a negative one. The ranges leave out everything within 0.05 of
    // zero, so no punch is without force.
    const float f = x < WorldPosition().x ? Engine::GameRandom().Range(0.05f, 1.f)
                                          : Engine::GameRandom().Range(-1.f, -0.05f);
    if (const Ref<Engine::Rigidbody2D> body = Get<Engine::Rigidbody2D>())
        body->AddForce({f, 0}, Engine::ForceMode2D::Impulse);
    fade.Restart(this, Fade());
}

Routine MWCFireStationPunchingBag::Fade() {
    // Leaves the dent at full alpha for a second, then fades it from 0.5, so that halfway through
    // it stands at 0.25. A new punch restarts the routine, so the second counts from the latest
    // one.
    co_await Seconds(1);
    co_await Over(1, [this](float t) {
        if (!dent)
            return false;
        Color c = dent->GetColor();
        c.a = (1 - t) * 0.5f;
        dent->SetColor(c);
        return true;
    });
    if (dent)
        dent->Owner().SetActive(false);
}

MW_COMPONENT(MWCFireStationPunchingBag, MWInteractive, dent, sound);

// --- The fan.

void MWCFireStationFan::WhenStarted() {
    ac = Looping(*this, sound);
    if (particleInstantiate)
        smoke = particleInstantiate->ParticleSystem();
}

void MWCFireStationFan::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    isOn = !isOn;
    if (isOn) {
        rotation.Restart(this, Rotation(Fan));
        if (particleInstantiate)
            particleInstantiate->Play();
        if (ac)
            ac->Play();
    } else {
        rotation.Stop();
        if (ac)
            ac->Stop();
        if (particleInstantiate)
            particleInstantiate->Stop();
    }
}

// Spins until the slot is stopped or the blades are gone. Without blades, or with a turn time of
// zero or less, it ends at once, while the sound and particles still run.
Routine MWCFireStationFan::Rotation(Ref<Engine::Transform> blades) {
    if (!blades || rotatingfan <= 0)
        co_return;
    while (blades) {
        const float from = blades->LocalEulerAngles().z;
        // The angle falls through the pass: blades at 90 start from the equal -270 and reach
        // -314.5 halfway. The first pass after a stop covers only what is left of the turn, in the
        // same time as a full one.
        const float start = from > 0 ? from - 360 : from;
        co_await Over(rotatingfan, [&](float t) {
            if (!blades)
                return false;
            blades->SetLocalEulerAngles({0, 0, start + (-359 - start) * t});
            return true;
        });
        if (blades)
            blades->SetLocalEulerAngles({0, 0, 0});
    }
}

MW_COMPONENT(MWCFireStationFan, MWInteractive, Fan, rotatingfan, particleInstantiate, sound);

// --- The barbell.

void MWCFireStationBarWeights::WhenCreated() {
    if (const Ref<MWSocket> socket = GetObject<MWSocket>())
        socket->draggableIgnoreInterogations.Add<&MWCFireStationBarWeights::HandleIgnoreInterogation>(this);
}

// The plates go on from the largest to the smallest.
bool MWCFireStationBarWeights::HandleIgnoreInterogation(Ref<MWDraggableObject> draggable, Vec2) {
    const std::string& name = draggable->Owner().Name();
    // Refuses a plate when a smaller one is already on: large after medium or small, medium after
    // small. A small plate is never refused here.
    if (name.find("large") != std::string::npos && (hasAcceptedSmall || hasAcceptedMedium))
        return true;
    if (name.find("medium") != std::string::npos && hasAcceptedSmall)
        return true;
    return false;
}

void MWCFireStationBarWeights::ShowSize(const std::string& name, bool shown) {
    if (name.find("small") != std::string::npos) {
        Show(leftSmallLeft.Get(), shown);
        Show(leftSmallRight.Get(), shown);
        hasAcceptedSmall = shown;
    }
    if (name.find("medium") != std::string::npos) {
        Show(leftMediumLeft.Get(), shown);
        Show(leftMediumRight.Get(), shown);
        hasAcceptedMedium = shown;
    }
    if (name.find("large") != std::string::npos) {
        Show(leftLargeLeft.Get(), shown);
        Show(leftLargeRight.Get(), shown);
        hasAcceptedLarge = shown;
    }
}

void MWCFireStationBarWeights::OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    // The plate stays in the socket unseen while the bar's own sprites stand in for it; removal
    // reverses both.
    for (const Ref<Engine::SpriteRenderer>& r : object->Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
        r->SetEnabled(false);
    ShowSize(object->Owner().Name(), true);
}

void MWCFireStationBarWeights::OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    for (const Ref<Engine::SpriteRenderer>& r : object->Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
        r->SetEnabled(true);
    ShowSize(object->Owner().Name(), false);
}

MW_COMPONENT(MWCFireStationBarWeights, MWResponse, hasAcceptedSmall, hasAcceptedMedium, hasAcceptedLarge,
             leftSmallLeft, leftSmallRight, leftMediumLeft, leftMediumRight, leftLargeLeft, leftLargeRight);

// --- The weight rack.

void MWCFireStationGymWeight::WhenStarted() {
    for (MWSocket* socket : {socket1.Get(), socket2.Get()})
        if (socket) {
            socket->OnReceivedObject.Add<&MWCFireStationGymWeight::HandleRecieve>(this);
            socket->OnRemovedObject.Add<&MWCFireStationGymWeight::HandleRemove>(this);
        }
    SetSockets();
}

// With the rack empty, only the lower socket is open. Once that is full it is held and the upper
// one opens. With both full, the lower plate's own colliders are held as well, so it cannot be
// pulled out from under the other.
void MWCFireStationGymWeight::SetSockets() {
    if (!socket1 || !socket2)
        return;
    const bool lower = socket1->Count() > 0, upper = socket2->Count() > 0;
    Show(sprite1.Get(), lower);
    Show(sprite2.Get(), upper);
    lowerItemHeld.clear();
    if (!lower) {
        // Only the lower place takes a plate.
        lowerHeld.Release();
        if (const Ref<Engine::Collider2D> c = socket2->Collider())
            upperHeld = Hold(c);
        return;
    }
    // The lower place is full: the next plate goes on top, and the one below stays put while one lies on it.
    upperHeld.Release();
    if (const Ref<Engine::Collider2D> c = socket1->Collider())
        lowerHeld = Hold(c);
    if (upper)
        if (const Ref<MWDraggableObject> below = socket1->FirstChild())
            for (const Ref<Engine::Collider2D>& c : below->Owner().GetAll<Engine::Collider2D>())
                lowerItemHeld.push_back(Hold(c));
}

MW_COMPONENT(MWCFireStationGymWeight, MWBehaviour, socket1, socket2, sprite1, sprite2);

// --- A weight plate.

void MWCFireStationRotateBarbellWeight::WhenStarted() {
    drag = Get<MWDraggableObject>();
    box = Get<Engine::BoxCollider2D>();
    if (box) {
        // Kept before any landing can change the box, since picking the plate up restores these
        // values.
        bxcdSize = box->Size();
        bxcdOffset = box->Offset();
    }
    if (!drag)
        return;
    drag->OnPointerDown.Add<&MWCFireStationRotateBarbellWeight::HandleOnPointerDown>(this);
    drag->OnGroundDroped.Add<&MWCFireStationRotateBarbellWeight::Landed>(this);
    drag->OnGroundPlaced.Add<&MWCFireStationRotateBarbellWeight::Landed>(this);
}

void MWCFireStationRotateBarbellWeight::Landed() {
    if (toAdjust) {
        // The angle is set in world space, so the plate lies the same way whatever its parent's
        // rotation, while the height is relative to the parent.
        const Vec3 e = toAdjust->EulerAngles();
        toAdjust->SetEulerAngles({e.x, e.y, angleOnGround});
        toAdjust->SetLocalPosition({0, adjustHeight, 0});
    }
    if (box && onFloor) {
        box->SetSize(onFloor->Size());
        box->SetOffset(onFloor->Offset());
    }
}

void MWCFireStationRotateBarbellWeight::HandleOnPointerDown() {
    // Undoes Landed: zero local angles and position line the plate up with its parent again, and
    // the box gets back the shape saved at the start.
    if (toAdjust) {
        toAdjust->SetLocalEulerAngles({0, 0, 0});
        toAdjust->SetLocalPosition({0, 0, 0});
    }
    if (box) {
        box->SetSize(bxcdSize);
        box->SetOffset(bxcdOffset);
    }
}

MW_COMPONENT(MWCFireStationRotateBarbellWeight, MWBehaviour, angleOnGround, adjustHeight, toAdjust, onFloor);

// --- The moving bar.

void MWCFireStationGymBarMoving::WhenStarted() {
    clickBar = Get<MWClickableObject>();
    aud = BorrowSound(*this, sound, {.keep = true});
    if (!clickBar)
        return;
    clickBar->OnPointerDown.Add<&MWCFireStationGymBarMoving::HandleOnPointerDown>(this);
    clickBar->OnPointerUp.Add<&MWCFireStationGymBarMoving::HandleOnPointerUp>(this);
    clickBar->OnPointerDrag.Add<&MWCFireStationGymBarMoving::HandleOnPointerDrag>(this);
}

// No index is stored: the bar's parent is its stop. -1 means the parent is not in barPositions,
// and dragging then does nothing.
int MWCFireStationGymBarMoving::Stop() const {
    for (std::size_t i = 0; i < barPositions.size(); ++i)
        if (barPositions[i] && GetTransform().Parent() == barPositions[i].Get())
            return static_cast<int>(i);
    return -1;
}

void MWCFireStationGymBarMoving::HandleOnPointerDown(Vec2 position) {
    tapMousePositionY = position.y;
    for (Engine::SpriteRenderer* lock : {leftLock.Get(), rightLock.Get()})
        if (lock)
            lock->SetSortingOrder(25);
}

void MWCFireStationGymBarMoving::HandleOnPointerUp() {
    tapMousePositionY = 0;
    for (Engine::SpriteRenderer* lock : {leftLock.Get(), rightLock.Get()})
        if (lock)
            lock->SetSortingOrder(25);
}

void MWCFireStationGymBarMoving::HandleOnPointerDrag(Vec2 position) {
    // Positive when the pointer has gone down. Pressed at 2.0 and dragged to 1.3 gives 0.7, over
    // the 0.6 limit, so the bar goes to the next entry. Past either end nothing moves and the
    // reference height stays.
    const float d = tapMousePositionY - position.y;
    const int stop = Stop();
    if (stop < 0)
        return;
    if (d > 0.6f && stop + 1 < static_cast<int>(barPositions.size()))
        MoveTo(static_cast<std::size_t>(stop + 1), position.y);
    else if (d < -0.6f && stop > 0)
        MoveTo(static_cast<std::size_t>(stop - 1), position.y);
}

void MWCFireStationGymBarMoving::MoveTo(std::size_t stop, float pointerY) {
    // The index itself is not checked here, so the caller must keep it within barPositions. An
    // empty entry leaves the bar and the reference height as they are.
    if (!barPositions[stop])
        return;
    PlaySound();
    GetTransform().SetParent(barPositions[stop].Get(), false);
    GetTransform().SetLocalPosition({0, 0, 0});
    // The pointer's height becomes the new reference, so each further stop takes another 0.6 of
    // travel: from 1.3 the next one down comes below 0.7.
    tapMousePositionY = pointerY;
}

void MWCFireStationGymBarMoving::PlaySound() {
    if (aud)
        aud->Play();
}

MW_COMPONENT(MWCFireStationGymBarMoving, MWBehaviour, barPositions, leftLock, rightLock, sound);

} // namespace Mirrowen::Locations
