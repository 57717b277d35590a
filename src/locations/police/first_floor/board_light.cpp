/*
 * Lights a board for a fixed time when something is dragged over either of two sockets, its own or
 * the one on socketBoard. Both sockets call the same handler, and the animation's index is the
 * only record of the light: 0 is dark, 1 is lit.
 */
#include "locations/police/first_floor/board_light.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCPoliceBoardLight::WhenStarted() {
    anim = Get<Extensions::MWEClickObjectAnimation>();
    socket = GetInChildren<MWSocket>(true);
    if (socket)
        socket->OnDraggableEnterOverMe.Add<&MWCPoliceBoardLight::DraggableEnter>(this);
    if (Ref<MWSocket> board = socketBoard.GetTarget<MWSocket>())
        board->OnDraggableEnterOverMe.Add<&MWCPoliceBoardLight::DraggableEnter>(this);
}

void MWCPoliceBoardLight::DraggableEnter() {
    // Already lit: the 4 s run from the first thing carried over.
    if (!anim || anim->index != 0)
        return;
    anim->PlayAnimation(true);
    // Things carried over while it is lit do not reach this line, so they neither prolong the
    // light nor add a second timer.
    After(*this, LIT_FOR, &MWCPoliceBoardLight::StopAnimation);
}

void MWCPoliceBoardLight::StopAnimation() {
    // The index is checked again because it may have changed during the wait; playing from 0 would
    // not be a switch-off.
    if (anim && anim->index == 1)
        anim->PlayAnimation(true);
}

MW_REGISTER(MWCPoliceBoardLight, MWBehaviour) {
    MW_FIELDS(MWCPoliceBoardLight, socketBoard)
    type.Operation<&MWCPoliceBoardLight::StopAnimation>("StopAnimation");
}
} // namespace Mirrowen::Locations
