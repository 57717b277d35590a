/*
 * Runs the door as a chain of tweens, each starting the next step when it completes. A tap takes
 * the door's collider away and the last tween of the chain gives it back, so one tap is played out
 * before another is heard. Opening goes handle, slide; closing goes slide, handle. The wind is
 * looked after on the way, and BlockDoor uses the same closing chain when the aeroplane
 * manoeuvres.
 */
#include "locations/airport/flight/emergency_door.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/log/log.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/airport/flight/speed_lever.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

// The effects are gathered once, so one added under this object later is not played or stopped by
// the group.
void MWCAirportStartAllParticles::WhenStarted() {
    insts = Owner().GetAllInChildren<Extensions::MWEInstantiateParticleSystem>(true);
}

void MWCAirportStartAllParticles::PlayAllParticles() {
    for (const auto& inst : insts)
        if (inst)
            inst->Play();
}

void MWCAirportStartAllParticles::StopAllParticles() {
    for (const auto& inst : insts)
        if (inst)
            inst->Stop();
}

MW_REGISTER(MWCAirportStartAllParticles, MWBehaviour) {
    type.Operation<&MWCAirportStartAllParticles::PlayAllParticles>("PlayAllParticles");
    type.Operation<&MWCAirportStartAllParticles::StopAllParticles>("StopAllParticles");
}

// --- The door.

void MWCAirportEmergencyDoor::WhenStarted() {
    if (openedInAirSound) {
        // The looping source is borrowed once and kept in ac; opening and closing then just play,
        // fade and stop it.
        ac = BorrowSound(*this, openedInAirSound, {.keep = true, .at = this});
        if (ac) {
            ac->SetLoop(true);
            ac->SetVolume(volume);
        }
    }
    if (!particles)
        Engine::LogError("The emergency door at {} has no wind to play", Path());
    doorColl = Get<Engine::Collider2D>();
    moveBackPos = GetTransform().LocalPosition().x;
    if (GetTransform().ChildCount() > 0)
        lever = Ref<Engine::SceneObject>(&GetTransform().Child(0)->Owner());
    clickable->OnPointerDown.Add<&MWCAirportEmergencyDoor::ClickedDoor>(this);
    ShowOpen(false);
}

bool MWCAirportEmergencyDoor::Flying() const {
    return rSpeedLever && rSpeedLever->inAir;
}

void MWCAirportEmergencyDoor::ShowOpen(bool open) {
    for (const Ref<Engine::SceneObject>& o : thingsToActivateWhileOpen)
        if (o)
            o->SetActive(open);
    for (const Ref<Engine::SceneObject>& o : thingsToDeactivateWhileOpen)
        if (o)
            o->SetActive(!open);
}

void MWCAirportEmergencyDoor::ClickedDoor() {
    // Released by ReactivateCollider at the end of either chain. A path that skipped that call
    // would leave the door deaf.
    if (doorColl)
        deaf = Hold(doorColl);
    if (!opened) {
        PlayOnce(*this, rotateLever, {.at = this});
        Tween::Scale(*this, {0.98f, 0.98f, 1}, 0.2f).Axes(Engine::Axes::XY).Ease(Engine::Ease::Linear);
        // The slide waits for the handle: DoStuffOpened runs a second later, when the two turns
        // are done, or at once when there is no handle.
        if (lever)
            Tween::TurnBy(*lever, {0, 0, -2}, 1).OnComplete([this] { DoStuffOpened(); });
        else
            DoStuffOpened();
        // Set while the handle is still turning, so from here on BlockDoorC treats the door as one
        // to be shut.
        opened = true;
        return;
    }
    PlayOnce(*this, openCloseDoor, {.at = this});
    // The fade and the slide both last time seconds, so the wind dies down as the door reaches its
    // frame.
    fade.Restart(this, FadeSound(true));
    Tween::Scale(*this, {1, 1, 1}, 0.2f).Axes(Engine::Axes::XY).Ease(Engine::Ease::Linear);
    Tween::Move(*this, {moveBackPos, 0, 0}, time)
        .Axes(Engine::Axes::X)
        .Local()
        .Ease(Engine::Ease::InOutSine)
        .OnComplete([this] { DoStuffClosed(); });
    opened = false;
}

void MWCAirportEmergencyDoor::DoStuffOpened() {
    // Flight is checked when the handle has turned, not at the tap. An aeroplane that takes off
    // later starts no wind through a door already open.
    if (particles && Flying()) {
        particles->PlayAllParticles();
        if (ac) {
            ac->Play();
            fade.Restart(this, FadeSound(false));
        }
    }
    PlayOnce(*this, openCloseDoor, {.at = this});
    Tween::Move(*this, {movePos, 0, 0}, time)
        .Axes(Engine::Axes::X)
        .Local()
        .Ease(Engine::Ease::InOutSine)
        .OnComplete([this] { ReactivateCollider(); });
    ShowOpen(true);
}

void MWCAirportEmergencyDoor::DoStuffClosed() {
    // Stopped whether or not the aeroplane flies now, since it may have begun to land after the
    // wind was let in.
    if (particles) {
        particles->StopAllParticles();
        if (ac)
            ac->Stop();
    }
    PlayOnce(*this, rotateLever, {.at = this});
    if (lever)
        Tween::TurnBy(*lever, {0, 0, 2}, 1).OnComplete([this] { ReactivateCollider(); });
    else
        ReactivateCollider();
    ShowOpen(false);
}

// Notes the current pose, then writes the shut one for the save; WhenSaved must follow to put the
// noted pose back. Only x is replaced, so y and z are saved as they stand.
void MWCAirportEmergencyDoor::WhenSaving() {
    Engine::Transform& t = GetTransform();
    beforeSave = t.LocalPosition();
    scaleBeforeSave = t.LocalScale();
    t.SetLocalPosition({moveBackPos, beforeSave.y, beforeSave.z});
    t.SetLocalScale({1, 1, 1});
    if (lever) {
        wheelBeforeSave = lever->GetTransform().LocalEulerAngles();
        lever->GetTransform().SetLocalEulerAngles({0, 0, 0});
    }
}

void MWCAirportEmergencyDoor::WhenSaved() {
    GetTransform().SetLocalPosition(beforeSave);
    GetTransform().SetLocalScale(scaleBeforeSave);
    if (lever)
        lever->GetTransform().SetLocalEulerAngles(wheelBeforeSave);
}

void MWCAirportEmergencyDoor::ReactivateCollider() {
    deaf.Release();
}

Routine MWCAirportEmergencyDoor::FadeSound(bool open) {
    const float end = Engine::Time() + time;
    while (Engine::Time() < end) {
        const float r = time > 0 ? std::clamp((end - Engine::Time()) / time, 0.f, 1.f) : 0.f;
        if (ac)
            ac->SetVolume(open ? r : 1 - r);
        co_await NextFrame();
    }
}

Routine MWCAirportEmergencyDoor::BlockDoorC(float seconds) {
    if (opened)
        ClickedDoor();
    // Kept apart from deaf, because the closing chain releases deaf after about time + 1 seconds,
    // which may come before this wait is over.
    if (doorColl)
        blocked = Hold(doorColl);
    co_await Seconds(seconds);
    blocked.Release();
}

void MWCAirportEmergencyDoor::BlockDoor(float seconds) {
    // A new block replaces the one running, so its seconds count from now and are not added to
    // what was left.
    block.Restart(this, BlockDoorC(seconds));
}

MW_REGISTER(MWCAirportEmergencyDoor, MWBehaviour) {
    MW_FIELDS(MWCAirportEmergencyDoor, movePos, time, particles, rSpeedLever, thingsToDeactivateWhileOpen,
              thingsToActivateWhileOpen, rotateLever, openCloseDoor, openedInAirSound, volume)
    type.Operation<&MWCAirportEmergencyDoor::BlockDoor>("BlockDoor");
    type.Operation<&MWCAirportEmergencyDoor::ReactivateCollider>("ReactivateCollider");
}

} // namespace Mirrowen::Locations
