// The basement's safe gate. With its key in the lock a tap slides it open over a second with a rumbling sound; a tap
// on the open gate slides it shut again, key or no key. Once a move ends, the floor behind the gate is put on the
// layer that holds things (open) or on one that does not (shut). The gate stands where its open flag says when the
// room starts, and a key left in the lock still opens it.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPoliceSafeGate : public MWBehaviour {
public:
    static constexpr int OPEN_FLOOR_LAYER = 9, SHUT_FLOOR_LAYER = 14;

    Ref<Engine::SceneObject> _floorCollider;
    Ref<Engine::AudioClip> _sound;
    Vec3 _openedPosition, _closedPosition; // local
    float _animationDuration = 1;
    bool _gateOpened = false; // open, or on its way open

    void KeyReceived() { _keyPlaced = true; }
    void KeyRemoved() { _keyPlaced = false; }
    void GateClicked();
    void PlayGateSound(bool shouldPlay);
    bool KeyPlaced() const { return _keyPlaced; }
    bool Moving() const { return _isAnimationInProgress; }

protected:
    void WhenStarted() override;

private:
    Routine AnimateToTargetPosition();
    void SettleFloor();

    Ref<MWClickableObject> _clickPoint;
    Ref<MWSocket> _keySocket;
    Ref<MWAudioController> _gateAudioController;
    bool _keyPlaced = false;
    bool _isAnimationInProgress = false;
    RoutineSlot move;
};

} // namespace Mirrowen::Locations
