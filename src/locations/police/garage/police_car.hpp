// The police car in the garage's bay. Its two wheel sockets each take a tyre and its driver's seat a doll. When the
// garage door has rolled right up while both tyres are on, the car stands level, a driver sits at the wheel and the
// jack is not under it, the car shuts its doors, starts its engine and drives off along the road to the right with
// its wheels spinning and smoke from the exhaust; after a pause it comes back to its bay, the garage door rolls down
// and everything can be touched again. The car keeps nothing of its own in a save: at every start it is put back in
// its bay, and the tyres and the dolls on board are saved as the things they are.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCCarJack;

class MWCPoliceCarController : public MWBehaviour {
public:
    static constexpr float PARKED_X = 9.81f, FAR_X = 24, SPEED = 5, ENGINE_START = 2.5f, WAIT_BEFORE_RETURN = 5;
    static constexpr int TYRE_IN_ORDER = 33, TYRE_OUT_ORDER = 85;

    Core::RGameObject door; // the garage door, which carries its own roll-up animation
    Ref<MWSocket> leftTireSocket, rightTireSocket, frontSitSocket;
    Ref<Engine::Transform> leftPivot, rightPivot; // the points the car tilts about while jacked
    Ref<Engine::AudioClip> driveAwaySound, driveBackSound, engineStartSound;
    Ref<MWCCarJack> carJack;

    // Found at start.
    Ref<Extensions::MWEClickObjectAnimation> doorAnim;
    Ref<Extensions::MWEInstantiateParticleSystem> particle; // the exhaust smoke
    Ref<MWAudioController> ac, ac2, ac3;                    // engine start, driving away, driving back

    bool IgnoreCharacter(Ref<MWDraggableObject> draggable, Vec2 position) const;
    void LeftTireSocket_OnReceivedObject() { SetTyreOrder(leftTireSocket, TYRE_IN_ORDER); }
    void RightTireSocket_OnReceivedObject() { SetTyreOrder(rightTireSocket, TYRE_IN_ORDER); }
    void LeftTireSocket_OnRemovedObject(Ref<MWDraggableObject> tyre);
    void RightTireSocket_OnRemovedObject(Ref<MWDraggableObject> tyre);
    void DoorAnim_onEndAnimReached();
    void DoorAnim_onStartAnimReached();
    void EnableButton();
    void CallMoveBack();
    void LockDoor();
    void RotateSide(Engine::Transform& around);
    // Whether the car may leave now: both tyres on, standing level, a driver aboard and the jack away.
    bool ReadyToLeave() const;
    bool Away() const { return away; }

protected:
    void WhenStarted() override;

private:
    Routine SetUp();
    Routine DriveOut();
    Routine ParticleSystemWait();
    Routine EngineSound();
    void StopRoutines();
    void SetTyreOrder(const Ref<MWSocket>& socket, int order);
    void TyreOut(const Ref<MWSocket>& socket, Ref<MWDraggableObject> tyre);
    void SetDoorCollider(bool enabled);
    void SetPlaces(bool shown);
    void SpinWheels(float turns, float delay);
    void StopWheels();
    void Smoke(bool on);

    RoutineSlot setUp, driveOut, particleWait, engineSound;
    bool away = false; // on the road, from the engine's start until the car stands in its bay again
};

} // namespace Mirrowen::Locations
