#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/particles/particle_system.hpp"
#include "extensions/museum/dig_tools.hpp"

namespace Mirrowen::Extensions {

void MWEDinoParticleEffectController::WhenStarted() {
    if (dinoSocket)
        dinoSocket->OnReceivedObject.Add<&MWEDinoParticleEffectController::Received>(this);
}

void MWEDinoParticleEffectController::Received(Ref<MWBehaviour>, Ref<Core::MWDraggableObject>) {
    if (!dinoSocket || dinoSocket->Count() != dinoSocket->maxAcceptedItems)
        return;
    if (Engine::SceneObject* parent = particleParent)
        for (const Ref<Engine::ParticleSystem>& p : parent->GetAllInChildren<Engine::ParticleSystem>())
            if (p) {
                p->Play();
                break;
            }
    Engine::Transform* above = GetTransform().Parent() ? GetTransform().Parent()->Parent() : nullptr;
    if (Core::MWSoundManager* sound = Core::MWSoundManager::Instance.Get())
        sound->Play(healSound, 1, 0, false, true, above);
}

MW_COMPONENT(MWEDinoParticleEffectController, MWBehaviour, particleParent, dinoSocket, healSound);

} // namespace Mirrowen::Extensions
