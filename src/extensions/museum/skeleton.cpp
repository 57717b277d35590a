/*
 * Plays a particle effect and a sound when an arriving object brings the socket to its full number
 * of items.
 */
#include "core/sockets/mw_socket.hpp"
#include "engine/particles/particle_system.hpp"
#include "extensions/museum/dig_tools.hpp"

namespace Mirrowen::Extensions {

void MWEDinoParticleEffectController::WhenStarted() {
    if (dinoSocket)
        dinoSocket->OnReceivedObject.Add<&MWEDinoParticleEffectController::Received>(this);
}

void MWEDinoParticleEffectController::Received() {
    if (!dinoSocket || dinoSocket->Count() != dinoSocket->maxAcceptedItems)
        return;
    if (Engine::SceneObject* parent = particleParent)
        for (const Ref<Engine::ParticleSystem>& p : parent->GetAllInChildren<Engine::ParticleSystem>())
            if (p) {
                // Only the first system found is played; the break leaves the others alone.
                p->Play();
                break;
            }
    // The sound is placed two levels up, and the parent is checked first because an object at the
    // root has none.
    Engine::Transform* above = GetTransform().Parent() ? GetTransform().Parent()->Parent() : nullptr;
    PlayOnce(*this, healSound, {.at = above});
}

MW_COMPONENT(MWEDinoParticleEffectController, MWBehaviour, particleParent, dinoSocket, healSound);

} // namespace Mirrowen::Extensions
