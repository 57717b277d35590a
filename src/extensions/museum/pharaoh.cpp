/*
 * Hides a part at the start and brings it out once the jewel socket holds its full number of
 * items. sendItAway decides whether WhenStarted hides the part, and hasPlayed keeps sound and
 * particles to a single time.
 */
#include "extensions/museum/pharaoh.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/particles/particle_system.hpp"

namespace Mirrowen::Extensions {

namespace {
// Where the hidden part waits, out of every room.
constexpr Engine::Vec3 AwayPlace{0, 5.99f, 0};
} // namespace

void MWEPharaohOpeningEyes::WhenStarted() {
    if (jewelSocket)
        jewelSocket->OnReceivedObject.Add<&MWEPharaohOpeningEyes::Received>(this);
    if (sendItAway && moveThis) {
        moveThis->Owner().SetActive(false);
        moveThis->SetPosition(AwayPlace);
    }
}

void MWEPharaohOpeningEyes::Received() {
    if (!jewelSocket || jewelSocket->Count() != jewelSocket->maxAcceptedItems)
        return;
    if (!hasPlayed) {
        PlayOnce(*this, explosionSound);
        if (const Ref<Engine::ParticleSystem> bang = GetInChildren<Engine::ParticleSystem>())
            bang->Play();
        hasPlayed = true;
    }
    // Cleared so that a later WhenStarted with this value kept leaves the part out.
    sendItAway = false;
    if (moveThis) {
        moveThis->Owner().SetActive(true);
        // The local zero puts the part on its parent's origin, replacing the world position it was
        // given while hidden.
        moveThis->SetLocalPosition({0, 0, 0});
    }
}

MW_COMPONENT(MWEPharaohOpeningEyes, MWBehaviour, jewelSocket, explosionSound, moveThis, hasPlayed, sendItAway);

} // namespace Mirrowen::Extensions
