/*
 * Steers a particle system in two independent ways: a routine keeps redrawing the emission rate,
 * and a camera event plays or stops the system by room. The routine does not look at the room, so
 * the rate goes on changing while the system is stopped.
 */
#include "locations/mall/shared/falling_confetti.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "engine/math/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCMallBackgroundParticle::WhenStarted() {
    if (!ps)
        ps = Get<Engine::ParticleSystem>();
    if (!ps)
        return;
    ps->maxParticles = maxParticles;
    modifier.Restart(this, EmissionModifier());
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomChanged.Add<&MWCMallBackgroundParticle::MWCameraManager_Instance_onRoomChanged>(this);
}

Routine MWCMallBackgroundParticle::EmissionModifier() {
    for (;;) {
        // The change comes before the wait, so a random rate applies from the first round.
        ChangeEmission();
        co_await Seconds(Engine::GameRandom().Range(timeChange.x, timeChange.y));
    }
}

void MWCMallBackgroundParticle::ChangeEmission() {
    // The inner cast drops the fraction: a draw of 73.8 gives 73 particles a second.
    if (ps)
        ps->rateOverTime = static_cast<float>(static_cast<int>(Engine::GameRandom().Range(emission.x, emission.y)));
}

void MWCMallBackgroundParticle::MWCameraManager_Instance_onRoomChanged(const Core::RoomInformations& info) {
    if (!ps)
        return;
    if (info.RoomName == room.RoomName)
        ps->Play();
    else if (ps->IsPlaying())
        ps->Stop();
}

MW_COMPONENT(MWCMallBackgroundParticle, MWBehaviour, room, ps, emission, timeChange, maxParticles);

} // namespace Mirrowen::Locations
