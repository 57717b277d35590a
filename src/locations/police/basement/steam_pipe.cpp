/*
 * Runs two steam sources that share only the SteamOf lookup. The pipe changes its particle
 * system's duration between a short puff, played on entering the basement, and a long blow, played
 * on a tap, and uses its collider to refuse taps while it rests. The valve keeps no flag of its
 * own: whether it is on is read from the particle system, both at a tap and in the delayed check
 * that clears its spots.
 */
#include "locations/police/basement/steam_pipe.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

// An empty particle gives an empty result, so callers need to test only what comes back.
Ref<Engine::ParticleSystem> SteamOf(const Ref<Extensions::MWEInstantiateParticleSystem>& particle) {
    return particle ? particle->ParticleSystem() : Ref<Engine::ParticleSystem>();
}

void MWCPoliceSteam::WhenStarted() {
    particle = Get<Extensions::MWEInstantiateParticleSystem>();
    clickable = Get<MWClickableObject>();
    ac = BorrowSound(*this, steamSound, {.keep = true, .at = this});
    if (ac)
        ac->SetLoop(true);
    // A save taken during the rest keeps the pipe's touch area off: it answers again with the room.
    SetCollider(true);
    if (clickable)
        clickable->OnPointerDown.Add<&MWCPoliceSteam::Clickable_OnPointerDown>(this);
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCPoliceSteam::CameraManager_onRoomChanged>(this);
}

void MWCPoliceSteam::SetCollider(bool enabled) {
    if (clickable)
        if (Ref<Engine::BoxCollider2D> c = clickable->Get<Engine::BoxCollider2D>())
            c->SetEnabled(enabled);
}

void MWCPoliceSteam::Clickable_OnPointerDown() {
    if (const Ref<Engine::ParticleSystem> steam = SteamOf(particle)) {
        // Only the exact PUFF value is swapped, so a system set to some other duration keeps it.
        if (steam->duration == PUFF)
            steam->duration = BLOW;
        steam->Play();
    }
    if (ac)
        ac->Play();
    // The rest is counted from the tap, not from the end of the steam.
    wait.Restart(this, Wait());
}

Routine MWCPoliceSteam::Wait() {
    // With its collider off the pipe takes no new tap until the wait is over. The looping hiss
    // also runs until then, when this routine stops it.
    SetCollider(false);
    co_await Seconds(REST);
    SetCollider(true);
    if (ac)
        ac->Stop();
}

// Only arriving in the basement matters here; leaving it does not cut short steam or sound already
// under way.
void MWCPoliceSteam::CameraManager_onRoomChanged(const Core::RoomInformations& info) {
    if (info.RoomName == BASEMENT && particle)
        puff.Restart(this, StartOnRoomChange());
}

Routine MWCPoliceSteam::StartOnRoomChange() {
    // A tap leaves the duration at BLOW, so it is put back before the arrival puff plays.
    if (const Ref<Engine::ParticleSystem> steam = SteamOf(particle))
        if (steam->duration == BLOW)
            steam->duration = PUFF;
    co_await Seconds(0.05f);
    // Looked up again after the pause instead of being kept across it, in case the system has gone
    // by then.
    if (const Ref<Engine::ParticleSystem> steam = SteamOf(particle))
        steam->Play();
}

void MWCPoliceValve::WhenStarted() {
    clickable = Get<MWClickableObject>();
    ac = BorrowSound(*this, steamSound, {.keep = true, .at = this});
    if (ac)
        ac->SetLoop(true);
    if (clickable)
        clickable->OnPointerDown.Add<&MWCPoliceValve::Clickable_OnPointerDown>(this);
}

// On while it blows: the last puffs still drifting after a switch-off do not keep it on.
bool MWCPoliceValve::On() const {
    const Ref<Engine::ParticleSystem> steam = SteamOf(particle);
    return steam && steam->IsEmitting();
}

void MWCPoliceValve::Clickable_OnPointerDown() {
    const Ref<Engine::ParticleSystem> steam = SteamOf(particle);
    if (On()) {
        // On() is true only when there is a particle system, so steam needs no test of its own
        // here.
        steam->Stop();
        if (ac)
            ac->Stop();
        return;
    }
    if (steam)
        steam->Play();
    if (ac)
        ac->Play();
    Engine::StartRoutine(*this, Wait());
}

Routine MWCPoliceValve::Wait() {
    // The steam's state is asked for after this wait, so a valve switched off and left off clears
    // nothing.
    co_await Seconds(CLEARS_AFTER);
    for (const Core::RGameObject& spot : here) {
        Engine::SceneObject* place = spot;
        if (!place)
            continue;
        const Ref<MWDraggableObject> hanging = place->GetInChildren<MWDraggableObject>();
        const Ref<Engine::BoxCollider2D> collider = place->GetInChildren<Engine::BoxCollider2D>(true);
        // A spot is cleared only if something hangs there, its collider is switched off and the
        // steam is still on. A spot whose collider is enabled is left alone.
        if (hanging && collider && !collider->Enabled() && On())
            hanging->DestroyMe();
    }
}

MW_COMPONENT(MWCPoliceSteam, MWBehaviour, steamSound);
MW_COMPONENT(MWCPoliceValve, MWBehaviour, here, particle, steamSound);

} // namespace Mirrowen::Locations
