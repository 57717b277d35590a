/*
 * Slides door leaves sideways at a tap, with one routine at a time for each object; a tap during a
 * slide does not start another. Each routine works out its end positions first and keeps them in
 * members, then moves, and flips the open flag last. WhenSaving relies on that order: it stops the
 * routine, jumps to the kept ends and makes the flip that the routine had not reached.
 */
#include "locations/firestation/doors/sliding_doors.hpp"

#include <algorithm>

#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

// --- The garage's three pairs.

void MWCFireStationSlideDoorGarage::WhenStarted() {
    if (sound)
        ac = BorrowSound(*this, sound, {.keep = true, .at = this});
}

void MWCFireStationSlideDoorGarage::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerDown(sender, position);
    if (!slide.IsRunning())
        slide.Restart(this, SlidingEffect());
    // This sits outside the test above, so a press during a slide plays the sound too.
    if (ac)
        ac->Play();
}

Routine MWCFireStationSlideDoorGarage::SlidingEffect() {
    const Ref<Engine::SceneObject> leaves[6] = {leftDoor, rightDoor, leftDoor2, rightDoor2, leftDoor3, rightDoor3};
    Vec3 starts[6]{};
    // Closing brings the left leaves right and the right ones left; opening parts them.
    const float step = doorisopened ? distance : -distance;
    // Even places hold left leaves and odd ones right, so a missing leaf must keep its place in
    // the array. Opening with distance 1 takes a left leaf from x = 3 to 2 and a right one from 4
    // to 5.
    for (int i = 0; i < 6; ++i) {
        starts[i] = leaves[i] ? leaves[i]->GetTransform().Position() : Vec3{};
        const bool left = i % 2 == 0;
        targets[i] = starts[i] + Vec3{left ? step : -step, 0, 0};
    }
    // A negative delay counts as none.
    co_await Over(std::max(delay, 0.f), [&](float t) {
        for (int i = 0; i < 6; ++i)
            if (leaves[i])
                leaves[i]->GetTransform().SetPosition(starts[i] + (targets[i] - starts[i]) * t);
    });
    doorisopened = !doorisopened;
    for (int i = 0; i < 6; ++i)
        if (leaves[i])
            leaves[i]->GetTransform().SetPosition(targets[i]);
}

void MWCFireStationSlideDoorGarage::WhenSaving() {
    if (!slide.IsRunning())
        return;
    slide.Stop();
    const Ref<Engine::SceneObject> leaves[6] = {leftDoor, rightDoor, leftDoor2, rightDoor2, leftDoor3, rightDoor3};
    for (int i = 0; i < 6; ++i)
        if (leaves[i])
            leaves[i]->GetTransform().SetPosition(targets[i]);
    doorisopened = !doorisopened;
}

MW_REGISTER(MWCFireStationSlideDoorGarage, MWInteractive) {
    MW_FIELDS(MWCFireStationSlideDoorGarage, leftDoor, rightDoor, leftDoor2, rightDoor2, leftDoor3, rightDoor3, sound,
              doorisopened, delay, distance)
}

// --- The ambulance's side door.

void MWCFireStationAmbulanceSlideDoor::WhenStarted() {
    // Brings the socket into line with the isLeft the scene or save has set, before any tap.
    SetSeat(isLeft);
    if (sound)
        openSound = BorrowSound(*this, sound, {.keep = true, .at = this});
    if (sound2)
        closeSound = BorrowSound(*this, sound2, {.keep = true, .at = this});
}

void MWCFireStationAmbulanceSlideDoor::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerDown(sender, position);
    if (!move.IsRunning())
        move.Restart(this, MoveLeft());
}

// Behind the shut door the seat's socket is off, and so is the area it senses with.
void MWCFireStationAmbulanceSlideDoor::SetSeat(bool open) {
    if (!ambulanceSocket)
        return;
    ambulanceSocket->SetEnabled(open);
    // Holding is checked so that shutting a seat already shut does not take a second hold on its
    // area.
    if (open)
        shut.Release();
    else if (const Ref<Engine::Collider2D> area = ambulanceSocket->Collider(); area && !shut.Holding())
        shut = Hold(area);
}

// Waits half a second, then slides for the other half; the seat behind opens or shuts as it starts.
Routine MWCFireStationAmbulanceSlideDoor::MoveLeft() {
    const Vec3 start = ambulanceDoor ? ambulanceDoor->GetTransform().Position() : Vec3{};
    // isLeft still tells the state being left: a shut door goes towards -x, an open one back
    // towards +x. The sound and the seat below go by the same old value.
    target = start + Vec3{isLeft ? distance : -distance, 0, 0};
    if (const Ref<Core::MWAudioController>& c = isLeft ? closeSound : openSound)
        c->Play();
    SetSeat(!isLeft);
    co_await Over(1, [&](float t) {
        // At t = 0.75 the factor is 0.5, half the way; up to t = 0.5 the clamp keeps it at 0.
        if (ambulanceDoor)
            ambulanceDoor->GetTransform().SetPosition(start + (target - start) * std::clamp(2 * t - 1, 0.f, 1.f));
    });
    if (ambulanceDoor)
        ambulanceDoor->GetTransform().SetPosition(target);
    isLeft = !isLeft;
}

void MWCFireStationAmbulanceSlideDoor::WhenSaving() {
    if (!move.IsRunning())
        return;
    move.Stop();
    if (ambulanceDoor)
        ambulanceDoor->GetTransform().SetPosition(target);
    // The seat needs no change here, as MoveLeft switched it when the move began.
    isLeft = !isLeft;
}

MW_REGISTER(MWCFireStationAmbulanceSlideDoor, MWInteractive) {
    MW_FIELDS(MWCFireStationAmbulanceSlideDoor, ambulanceDoor, distance, isLeft, ambulanceSocket, sound, sound2)
}

} // namespace Mirrowen::Locations
