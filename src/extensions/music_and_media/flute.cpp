/*
 * Turns the flute to point from the holding socket to the character's mouth, frame by frame, in a
 * routine that starts when the flute is started or received under a character and stops when it is
 * removed.
 */
#include "extensions/music_and_media/instrument.hpp"

#include <cmath>
#include <numbers>

#include "core/sockets/mw_socket.hpp"

namespace Mirrowen::Extensions {

void MWEFlute::WhenStarted() {
    if (const Ref<MWECharacterController> c = GetInParent<MWECharacterController>(true))
        aiming.Restart(this, Aim(c, GetInParent<MWSocket>(true)));
}

void MWEFlute::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (const Ref<MWECharacterController> c = GetInParent<MWECharacterController>(true))
        aiming.Restart(this, Aim(c, socket));
}

void MWEFlute::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket>) {
    if (GetInParent<MWECharacterController>(true)) {
        aiming.Stop();
        Engine::StopAllRoutines(*this);
    }
}

Engine::Routine MWEFlute::Aim(Ref<MWECharacterController> who, Ref<MWSocket> socket) {
    // The routine ends by itself once the character, socket or mouth is missing; a null socket
    // ends it before the first turn.
    while (who && socket && who->socketData.mouth) {
        const Vec2 mouth = who->socketData.mouth->WorldPosition(), hand = socket->WorldPosition();
        // The x difference comes first, so the angle is measured from straight up: a mouth
        // directly above the hand gives 0 degrees, and one equally far right and up gives 45.
        SetLocalRotation(std::atan2(mouth.x - hand.x, mouth.y - hand.y) * 180 / std::numbers::pi_v<float>);
        // Without this wait the loop would never hand control back to the engine.
        co_await Engine::NextFrame();
    }
}

MW_COMPONENT(MWEFlute, Core::MWInteractive, rightHand);

} // namespace Mirrowen::Extensions
