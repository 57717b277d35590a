/*
 * Each fitting hooks its handlers onto a click, animation or socket event in WhenCreated and then
 * acts only when that event, a timer or a frame calls it. For the sliding door a tap or Close
 * merely sets target, and EachFrame does the moving. The siren keeps itself going by having Next
 * schedule the following Next. An unset door animation, button, body or light is skipped.
 */
#include "features/travel/car_fittings.hpp"

#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(GPSMapCarDoor, MWBehaviour, clickObjectAnimation, colliders);
MW_COMPONENT(GPSMapCarSlidingDoor, MWBehaviour, clickable, isOpen, openedPosition, closedPosition, socketRigidbody,
             speed, open, close);
MW_COMPONENT(GPSMapCarSiren, MWBehaviour, clickable, isOpen, objects, sirenLoop, speed);
MW_COMPONENT(GPSMapCarSocketOffseter, MWBehaviour, socket, offsetPerItem);

// --- Hinged door

void GPSMapCarDoor::WhenCreated() {
    if (!clickObjectAnimation)
        return;
    clickObjectAnimation->onStartAnimReached.Add<&GPSMapCarDoor::StartReached>(this);
    clickObjectAnimation->onEndAnimReached.Add<&GPSMapCarDoor::EndReached>(this);
}

void GPSMapCarDoor::StartReached() {
    for (const Ref<Engine::Rigidbody2D>& body : colliders)
        if (body)
            body->SetSimulated(false);
}

void GPSMapCarDoor::EndReached() {
    for (const Ref<Engine::Rigidbody2D>& body : colliders)
        if (body)
            body->SetSimulated(true);
}

// --- Sliding door

void GPSMapCarSlidingDoor::WhenCreated() {
    if (clickable)
        clickable->OnPointerDown.Add<&GPSMapCarSlidingDoor::Tapped>(this);
}

void GPSMapCarSlidingDoor::Simulate(bool on) {
    if (socketRigidbody)
        socketRigidbody->SetSimulated(on);
}

void GPSMapCarSlidingDoor::Tapped() {
    if (isOpen) {
        target = closedPosition;
        Simulate(false);
        PlayOnce(*this, close);
    } else {
        target = openedPosition;
        Simulate(true);
        PlayOnce(*this, open);
    }
    // Flips at once, not when the door arrives, so a tap during the glide turns the door back from
    // wherever it stands.
    isOpen = !isOpen;
}

// Only the body and the flag change at once; the door itself still glides shut over the next
// frames.
void GPSMapCarSlidingDoor::Close() {
    target = closedPosition;
    Simulate(false);
    isOpen = false;
}

void GPSMapCarSlidingDoor::EachFrame() {
    if (target.x == 0 && target.y == 0)
        return;
    Engine::Transform& t = GetTransform();
    // The goal takes the door's present z, so the glide never changes its depth.
    const Vec3 at = t.LocalPosition(), goal{target.x, target.y, at.z};
    const Vec3 way = goal - at;
    const float length = way.Magnitude(), step = speed * Engine::DeltaTime();
    // A step at least as long as the way left lands on the goal, which also keeps a zero length
    // out of the division. With speed 2 and a frame of 0.05 s the step is 0.1, so a door 0.5 away
    // covers a fifth of the way.
    Vec3 next = length <= step ? goal : at + way * (step / length);
    if ((goal - next).Magnitude() <= 0.01f) {
        next = goal;
        target = {};
    }
    t.SetLocalPosition(next);
}

// --- Siren

void GPSMapCarSiren::WhenCreated() {
    if (clickable)
        clickable->OnPointerDown.Add<&GPSMapCarSiren::Tapped>(this);
    if (isOpen)
        step_ = After(*this, speed, &GPSMapCarSiren::Next);
    loop_.Attach(this, sirenLoop, {.loop = true, .spatialBlend = 1});
}

void GPSMapCarSiren::Tapped() {
    if (isOpen) {
        loop_.Stop();
        // The pending Next has to go too, or it would light a lamp again after the switch-off and
        // go on rescheduling itself.
        step_.Cancel();
        for (const Ref<Engine::SceneObject>& light : objects)
            if (light)
                light->SetActive(false);
    } else {
        loop_.Play();
        step_ = After(*this, speed, &GPSMapCarSiren::Next);
    }
    isOpen = !isOpen;
}

void GPSMapCarSiren::Next() {
    // Scheduled before the list is looked at, so the chain goes on even while there are no lights.
    step_ = After(*this, speed, &GPSMapCarSiren::Next);
    if (objects.empty())
        return;
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i])
            objects[i]->SetActive(i == index);
    // With three lights index runs 0, 1, 2, 0: at 2, 2 + 1 reaches the size and wraps.
    index = static_cast<std::uint8_t>(std::size_t{index} + 1 >= objects.size() ? 0 : index + 1);
}

// --- Bench

void GPSMapCarSocketOffseter::WhenCreated() {
    if (!socket)
        return;
    socket->OnReceivedObject.Add<&GPSMapCarSocketOffseter::Received>(this);
    socket->OnRemovedObject.Add<&GPSMapCarSocketOffseter::Removed>(this);
}

// Counts on socket being set: only the two handlers call it, and WhenCreated attaches them only
// when there is a socket.
void GPSMapCarSocketOffseter::LayOut() {
    const auto& held = socket->DraggablesList();
    float x = 0;
    // Walks from the back, so the last in the list stands at x = 0. With offsetPerItem 0.5, three
    // items stand, first to last, at 1, 0.5 and 0. An empty entry still takes up its place.
    for (auto it = held.rbegin(); it != held.rend(); ++it, x += offsetPerItem)
        if (*it) {
            Vec3 p = (*it)->GetTransform().LocalPosition();
            p.x = x;
            (*it)->GetTransform().SetLocalPosition(p);
        }
}

void GPSMapCarSocketOffseter::Received(Ref<MWDraggableObject> draggable) {
    LayOut();
    if (const Ref<Extensions::MWECharacterController> character = draggable->Get<Extensions::MWECharacterController>())
        character->addToMenu = false;
}

void GPSMapCarSocketOffseter::Removed(Ref<MWDraggableObject> draggable) {
    LayOut();
    if (const Ref<Extensions::MWECharacterController> character = draggable->Get<Extensions::MWECharacterController>())
        character->addToMenu = true;
}

} // namespace Mirrowen::Features
