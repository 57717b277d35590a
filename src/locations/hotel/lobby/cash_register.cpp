/*
 * Works the register as a two-state drawer, with canChange as the lock that decides whether a tap
 * counts. A counted tap brings the opening nearer, or shuts an open drawer and asks the spawner
 * for a bill. YMove locks the register for the length of the slide; Slide or the socket's removal
 * event unlocks it again.
 */
#include "locations/hotel/lobby/cash_register.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

constexpr float SlideSpeed = 6; // of the whole slide, per second

void MWCHotelRegister::WhenStarted() {
    if (spawner) {
        Engine::Transform* target = spawner->spawnTarget ? spawner->spawnTarget.Get() : &spawner->GetTransform();
        socket = target->Owner().Get<MWSocket>();
    }
    if (socket)
        socket->OnRemovedObject.Add<&MWCHotelRegister::Socket_OnRemovedObject>(this);
    if (isOpen)
        YMove(true, SocketEmpty());
    else
        YMove(false, true);
    if (!firstStart) {
        firstStart = true;
        clickSum = -1;
    }
}

bool MWCHotelRegister::SocketEmpty() const {
    return !socket || socket->Count() == 0;
}

void MWCHotelRegister::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!canChange)
        return;
    ++clickSum;
    if (isOpen) {
        canChange = false;
        PlayOnce(*this, closeSound);
        PlayOnce(*this, billSpawn);
        isOpen = false;
        YMove(false, false);
        if (spawner && SocketEmpty())
            HandOutBill();
        return;
    }
    // Counting starts at -1, so with nrOfClicks at 2 the taps count 0, 1, 2 and the third one
    // opens. The reset to -2 allows for the shutting tap, which is counted too and brings it back
    // to -1.
    if (clickSum == nrOfClicks) {
        canChange = false;
        clickSum = -2;
        PlayOnce(*this, openSound);
        isOpen = true;
        YMove(true, true);
    }
}

void MWCHotelRegister::HandOutBill() {
    if (!spawner->GenerateNewItem() || !spawnCustomAngle)
        return;
    Engine::Transform* target = spawner->spawnTarget ? spawner->spawnTarget.Get() : &spawner->GetTransform();
    // The first child is taken for the new bill; one is asked for only while the socket is empty.
    if (target->ChildCount() > 0)
        if (const Ref<MWDraggableObject> bill = target->Child(0)->Owner().Get<MWDraggableObject>())
            if (const Ref<MWSprites> sprites = bill->Sprites())
                sprites->SetLocalRotation(customAngle);
}

void MWCHotelRegister::YMove(bool open, bool cchange) {
    canChange = false;
    if (!door) {
        canChange = true;
        return;
    }
    slide.Restart(this, Slide(open, cchange));
}

Routine MWCHotelRegister::Slide(bool open, bool cchange) {
    door->SetActive(open);
    Engine::Transform& t = door->GetTransform();
    const float from = open ? x1 : x2, to = open ? x2 : x1;
    // At 60 frames a second p grows by 0.1 a frame, so the slide takes about ten; the cap makes it
    // end exactly on its target.
    for (float p = 0; p < 1;) {
        p = std::min(1.f, p + SlideSpeed * Engine::DeltaTime());
        t.SetLocalPosition({std::lerp(from, to, p), t.LocalPosition().y, 0});
        co_await NextFrame();
    }
    // A bill still in the socket keeps the register locked until Socket_OnRemovedObject; cchange
    // unlocks it regardless.
    if (SocketEmpty() || cchange)
        canChange = true;
}

MW_COMPONENT(MWCHotelRegister, MWInteractive, spawner, openSound, closeSound, billSpawn, nrOfClicks, door,
             spawnCustomAngle, customAngle, x1, x2, isOpen, firstStart, clickSum);

} // namespace Mirrowen::Locations
