/*
 * Shows a different set of objects depending on whether the binoculars are touched, worn or held,
 * and keeps a blink animation repeating while the worn object is active.
 */
#include "extensions/phones/binoculars.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/animation/animator.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/phones/socket_named.hpp"

namespace Mirrowen::Extensions {

// Sets the four objects together, so no look keeps a part of the previous one; unset objects are
// skipped.
void MWEBinocular::Looks(bool hand, bool lie, bool disable, bool enable) {
    if (inhand)
        inhand->SetActive(hand);
    if (lying)
        lying->SetActive(lie);
    if (disableThis)
        disableThis->SetActive(disable);
    if (enableThis)
        enableThis->SetActive(enable);
}

void MWEBinocular::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    Looks(false, true, true, false);
}

void MWEBinocular::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket)
        return;
    if (IsSocketNamed(*socket, inGlassSocket)) {
        Looks(false, true, false, true);
        // The first blink comes after 4 s and each one asks for the next 5 s later, so at 4, 9 and
        // 14 s.
        Engine::Invoke(*this, "Blinking", 4);
    } else if (IsSocketNamed(*socket, inHandLeftSocket) || IsSocketNamed(*socket, inHandRightSocket)) {
        Looks(true, false, false, false);
    }
}

void MWEBinocular::Blinking() {
    // Returning without a new Invoke is what ends the chain once the binoculars are no longer
    // worn.
    if (!enableThis || !enableThis->ActiveInHierarchy())
        return;
    if (const Ref<Engine::Animator> a = enableThis->Get<Engine::Animator>())
        a->Play("Blinking");
    Engine::Invoke(*this, "Blinking", 5);
}

MW_REGISTER(MWEBinocular, Core::MWInteractive) {
    using B = MWEBinocular;
    MW_FIELDS(B, inGlassSocket, inHandLeftSocket, inHandRightSocket, disableThis, enableThis, lying, inhand);
    type.Operation<&B::Blinking>("Blinking");
}

} // namespace Mirrowen::Extensions
