/*
 * Enables a collider when the socket receives something and disables it when the socket is
 * emptied. SetUp first waits for both references, then resolves them and adds the handlers.
 */
#include "locations/beautycontest/stage/juice_cup.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"

namespace Mirrowen::Locations {

Routine MWCBeautyContestWaterFiller::SetUp() {
    // Checked once a frame; until both are assigned, no handler is added.
    while (!rJuiceMachine.IsAssigned() || !rCupSocket.IsAssigned())
        co_await NextFrame();
    juiceMachine = rJuiceMachine.GetTarget<Engine::BoxCollider2D>();
    cupSocket = rCupSocket.GetTarget<MWSocket>();
    // Only the socket is needed to go on, as the handlers check juiceMachine themselves.
    if (!cupSocket)
        co_return;
    cupSocket->OnReceivedObject.Add<&MWCBeautyContestWaterFiller::HandleRecieve>(this);
    cupSocket->OnRemovedObject.Add<&MWCBeautyContestWaterFiller::HandleRemoved>(this);
}

void MWCBeautyContestWaterFiller::HandleRecieve() {
    if (juiceMachine)
        juiceMachine->SetEnabled(true);
}

void MWCBeautyContestWaterFiller::HandleRemoved() {
    if (juiceMachine)
        juiceMachine->SetEnabled(false);
}

MW_COMPONENT(MWCBeautyContestWaterFiller, MWBehaviour, rJuiceMachine, rCupSocket);

} // namespace Mirrowen::Locations
