/*
 * Switches one particle system from two socket events: the one before receiving stops it and its
 * emission, and a removal starts both again. endTime and the effect's isPlaying hold back a new
 * start.
 */
#include "locations/police/basement/bats.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCPoliceBasementBat::WhenStarted() {
    socket->OnBeforeReceivedObject.Add<&MWCPoliceBasementBat::OnBeforeReceive>(this);
    socket->OnRemovedObject.Add<&MWCPoliceBasementBat::OnRemove>(this);
}

void MWCPoliceBasementBat::OnBeforeReceive() {
    if (!particle)
        return;
    if (const Ref<Engine::ParticleSystem> bats = particle->ParticleSystem()) {
        bats->Stop();
        bats->emission = false;
    }
}

void MWCPoliceBasementBat::OnRemove() {
    // Taken out at time 20, endTime becomes 33; a removal up to and including 33 returns here and
    // does not lengthen the wait.
    if (Engine::Time() <= endTime || !particle || particle->isPlaying)
        return;
    if (const Ref<Engine::ParticleSystem> bats = particle->ParticleSystem()) {
        bats->emission = true;
        bats->Play();
    }
    endTime = Engine::Time() + 13;
}

MW_COMPONENT(MWCPoliceBasementBat, MWBehaviour, particle);

} // namespace Mirrowen::Locations
