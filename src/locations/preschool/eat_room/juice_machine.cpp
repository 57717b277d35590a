/*
 * Pours juice on a tap and opens or closes the machine to taps as the cup comes and goes. The
 * stopper sits on the cup's socket and switches the machine's collider, while the machine itself
 * checks the cup and the particle stream again before it plays.
 */
#include "locations/preschool/eat_room/juice_machine.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCPreschoolJuiceMachine::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // The stream itself says whether it still pours: a pour ends by itself.
    const Ref<Engine::ParticleSystem> stream = particle ? particle->ParticleSystem() : nullptr;
    // Without a stream nothing pours, since its state could not be read. The cup is found by
    // counting the children under the socket, independently of the stopper's collider.
    if (stream && !stream->IsPlaying() && cupSocket && cupSocket->GetTransform().ChildCount() > 0)
        particle->Play();
}

Routine MWCPreschoolJuiceMachineStopper::SetUp() {
    cupSocket = Get<MWSocket>();
    // The collider reference may resolve some frames after start, so the handlers are added only
    // once it can be fetched.
    while (!rJuiceMachine.IsAssigned())
        co_await NextFrame();
    juiceMachine = rJuiceMachine.GetTarget<Engine::BoxCollider2D>();
    if (!cupSocket)
        co_return;
    cupSocket->OnReceivedObject.Add<&MWCPreschoolJuiceMachineStopper::HandleRecieve>(this);
    cupSocket->OnRemovedObject.Add<&MWCPreschoolJuiceMachineStopper::HandleRemoved>(this);
}

void MWCPreschoolJuiceMachineStopper::HandleRecieve() {
    if (juiceMachine)
        juiceMachine->SetEnabled(true);
}

// Only the collider changes here; the particle stream is left to run out by itself.
void MWCPreschoolJuiceMachineStopper::HandleRemoved() {
    if (juiceMachine)
        juiceMachine->SetEnabled(false);
}

MW_COMPONENT(MWCPreschoolJuiceMachine, MWInteractive, particle, cupSocket);
MW_COMPONENT(MWCPreschoolJuiceMachineStopper, MWBehaviour, rJuiceMachine);

} // namespace Mirrowen::Locations
