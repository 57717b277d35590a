/*
 * Slides the gate between two local positions, driven by a single flag that names where it stands
 * or is heading. A tap flips the flag and starts the routine, which reads its two ends from it,
 * runs the looping sound during the slide and sets the floor's layer at the end. Key events from
 * the socket only change whether a shut gate answers a tap.
 */
#include "locations/police/basement/safe_gate.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

void MWCPoliceSafeGate::WhenStarted() {
    _clickPoint = GetInChildren<MWClickableObject>();
    _keySocket = GetInChildren<MWSocket>();
    if (_keySocket) {
        _keySocket->OnReceivedObject.Add<&MWCPoliceSafeGate::KeyReceived>(this);
        _keySocket->OnRemovedObject.Add<&MWCPoliceSafeGate::KeyRemoved>(this);
        // The handlers above hear only of later changes, so a key already lying in the socket is
        // counted here.
        _keyPlaced = _keySocket->Count() > 0;
    }
    if (_clickPoint)
        _clickPoint->OnPointerDown.Add<&MWCPoliceSafeGate::GateClicked>(this);
    if (_sound) {
        _gateAudioController = BorrowSound(*this, _sound, {.keep = true, .at = this});
        // The sound loops, so it lasts as long as the slide, whatever the duration, and has to be
        // stopped at its end.
        if (_gateAudioController)
            _gateAudioController->SetLoop(true);
    }
    // A save taken while the gate moved holds the flag it was moving to: the gate stands there, with its floor.
    GetTransform().SetLocalPosition(_gateOpened ? _openedPosition : _closedPosition);
    SettleFloor();
}

void MWCPoliceSafeGate::GateClicked() {
    // Taps during a move are dropped, so the flag cannot change under the running routine. The key
    // matters only when the gate is shut.
    if (_isAnimationInProgress || (!_keyPlaced && !_gateOpened))
        return;
    // Flipped before the routine starts, because the routine works out from and to by it.
    _gateOpened = !_gateOpened;
    move.Restart(this, AnimateToTargetPosition());
}

void MWCPoliceSafeGate::PlayGateSound(bool shouldPlay) {
    if (!_gateAudioController)
        return;
    if (shouldPlay)
        _gateAudioController->Play();
    else
        _gateAudioController->Stop();
}

Routine MWCPoliceSafeGate::AnimateToTargetPosition() {
    _isAnimationInProgress = true;
    PlayGateSound(true);
    const Vec3 from = _gateOpened ? _closedPosition : _openedPosition;
    const Vec3 to = _gateOpened ? _openedPosition : _closedPosition;
    GetTransform().SetLocalPosition(from); // the first frame of the move, then one step a frame to its end
    // With from.x at 0 and to.x at 2, t = 0.5 puts the gate at x = 1. A duration of zero or less
    // skips the slide, and the gate jumps straight to its end.
    if (_animationDuration > 0)
        co_await Over(_animationDuration, [&](float t) { GetTransform().SetLocalPosition(from + (to - from) * t); });
    SettleFloor();
    GetTransform().SetLocalPosition(to);
    PlayGateSound(false);
    _isAnimationInProgress = false;
}

void MWCPoliceSafeGate::SettleFloor() {
    if (_floorCollider)
        _floorCollider->SetLayer(_gateOpened ? OPEN_FLOOR_LAYER : SHUT_FLOOR_LAYER);
}

MW_COMPONENT(MWCPoliceSafeGate, MWBehaviour, _floorCollider, _sound, _openedPosition, _closedPosition,
             _animationDuration, _gateOpened);

} // namespace Mirrowen::Locations
