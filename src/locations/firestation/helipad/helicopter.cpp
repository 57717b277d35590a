/*
 * Flies the helicopter as one coroutine, Flight, which moves the transform in three timed legs
 * between marker objects and changes sorting order, scale and seat between them. StartFlying fires
 * the take-off callback and then restarts that coroutine; OnFinished is raised only when the last
 * leg has run to its end. Normalise is repeated during the legs because the seated object hangs
 * under a transform that is scaled and mirrored on the way. Markers, seat, sorting group and smoke
 * may each be unset.
 */
#include "locations/firestation/helipad/helicopter.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_place_marker.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

namespace {
// Not clamped: t = 0 gives a and t = 1 gives b. From x = 2 to x = 10, t = 0.25 gives 4.
Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
} // namespace

// A flight is not resumed after loading. Position, rotation, seat, sorting order and scale are put
// back to their pad values, since Flight may have left them changed.
void MWCFireStationHelicopterMovement::WhenStarted() {
    if (normalPosition)
        GetTransform().SetLocalPosition(normalPosition->GetTransform().LocalPosition());
    GetTransform().SetLocalEulerAngles({0, 0, 0});
    if (sitSocket) {
        sitSocket->SetEnabled(true);
        sitSocket->SetScale({1, 1});
    }
    if (sorting)
        sorting->SetSortingOrder(padOrder);
    particle = particleInstantiate.GetTarget<Extensions::MWEInstantiateParticleSystem>();
    GetTransform().SetLocalScale({1, 1, 1});
    Normalise();
}

// Whoever sits in the seat stays upright at their natural size, whatever the helicopter does.
void MWCFireStationHelicopterMovement::Normalise() {
    if (!sitSocket)
        return;
    if (Ref<MWDraggableObject> seated = sitSocket->FirstChild()) {
        seated->SetScale({1, 1});
        seated->SetLocalRotation(0);
    }
}

// The callback runs before the routine is restarted, so Flying() does not yet report this flight
// to whoever asks from inside it.
void MWCFireStationHelicopterMovement::StartFlying() {
    if (OnHelicopterTakeOff)
        OnHelicopterTakeOff();
    flight.Restart(this, Flight());
}

// The first plume was looked up once in WhenStarted, while the second is looked up at each call
// and may appear or vanish in between.
void MWCFireStationHelicopterMovement::ResetSmoke() {
    if (particle)
        particle->Play();
    if (Ref<Extensions::MWEInstantiateParticleSystem> other =
            particleCR.GetTarget<Extensions::MWEInstantiateParticleSystem>())
        other->Play();
}

Routine MWCFireStationHelicopterMovement::Flight() {
    Engine::Transform& t = GetTransform();
    // Off to the right.
    if (sitSocket)
        sitSocket->SetScale({1, 1});
    // Read once, so the leg begins wherever the helicopter stands. The marker is read at each
    // step, and without it the time still passes with no movement.
    const Vec3 from = t.Position();
    co_await Over(delayTimeForMovingOut, [&](float f) {
        if (outOfCameraRight)
            t.SetPosition(Lerp(from, outOfCameraRight->GetTransform().Position(), f));
    });
    co_await Seconds(0.2f);
    // From here on the seat and the sorting group are used unchecked. If either is unset the
    // flight ends after the first leg and OnFinished is not raised.
    if (!sitSocket || !sorting)
        co_return;

    // Far away behind the station, mirrored, from right to left.
    sorting->SetSortingOrder(farOrder);
    sitSocket->SetScale({1, 1});
    // A fifth of full size, with the negative x turning the picture round. The seated object is
    // put right straight after, before the first step of the crossing.
    t.SetLocalScale({-0.2f, 0.2f, 0.2f});
    Normalise();
    // Whatever the duration's name says, this leg starts at the right marker (f = 0) and ends at
    // the left one (f = 1).
    co_await Over(delayTimeForMovingFromLeftToRight, [&](float f) {
        Normalise();
        if (outOfCameraRight && outOfCameraLeft)
            t.SetPosition(
                Lerp(outOfCameraRight->GetTransform().Position(), outOfCameraLeft->GetTransform().Position(), f));
    });
    if (particle)
        if (Ref<Engine::ParticleSystem> smoke = particle->ParticleSystem())
            smoke->Stop();
    if (Ref<Extensions::MWEInstantiateParticleSystem> other =
            particleCR.GetTarget<Extensions::MWEInstantiateParticleSystem>())
        if (Ref<Engine::ParticleSystem> smoke = other->ParticleSystem())
            smoke->Stop();
    co_await Seconds(0.2f);
    t.SetLocalScale({1, 1, 1});
    Normalise();

    // Back in from the left, onto the pad.
    sorting->SetSortingOrder(padOrder);
    // The landing works in local coordinates, unlike the two legs before it. It meets the pad
    // marker exactly only if the helicopter and the marker have matching parent frames.
    const Vec3 start = t.LocalPosition();
    sitSocket->SetScale({1, 1});
    t.SetLocalEulerAngles({0, 0, 0});
    // The seat is off for the landing leg alone. It is switched on again before OnFinished, so
    // listeners find it enabled.
    sitSocket->SetEnabled(false);
    if (Ref<MWDraggableObject> seated = sitSocket->FirstChild())
        if (Ref<MWSprites> sprites = seated->Sprites())
            sprites->SetScale({1, 1});
    co_await Over(delayTimeForMovingOut, [&](float f) {
        Normalise();
        if (normalPosition)
            t.SetLocalPosition(Lerp(start, normalPosition->GetTransform().LocalPosition(), f));
    });
    t.SetLocalEulerAngles({0, 0, 0});
    sitSocket->SetEnabled(true);
    Normalise();
    OnFinished.Raise(Ref<MWBehaviour>(this));
}

// Runs on saving and on destruction, either of which can come in the middle of a flight. Unlike
// Normalise it also resets the doll's place marker, and it leaves the rotation alone.
void MWCFireStationHelicopterMovement::SeatedToNaturalSize() {
    if (!sitSocket)
        return;
    Ref<MWDraggableObject> seated = sitSocket->FirstChild();
    if (!seated)
        return;
    seated->SetScale({1, 1});
    if (Ref<Extensions::MWECharacterController> character = seated->Get<Extensions::MWECharacterController>())
        if (Ref<Extensions::MWEVisibility> marker = character->PlaceMarker())
            marker->SetScale({1, 1});
}

void MWCFireStationHelicopterMovement::WhenSaving() {
    SeatedToNaturalSize();
}

void MWCFireStationHelicopterMovement::WhenDestroyed() {
    SeatedToNaturalSize();
}

MW_COMPONENT(MWCFireStationHelicopterMovement, MWBehaviour, delayTimeForMovingOut, delayTimeForMovingFromLeftToRight,
             sitSocket, outOfCameraRight, outOfCameraLeft, normalPosition, sorting, particleInstantiate, particleCR);

} // namespace Mirrowen::Locations
