// The birth bed. A mother whose dress is a pregnant one, laid in the bed, gives birth by herself: the clock starts,
// the bed opens, and three seconds later one of the room's babies lies in the basket beside the bed, the dress is no
// longer a pregnant one, the clock stops and the bed closes. Three more seconds and the room can be left again.
// While it runs the mother cannot be taken, the arrow out of the room does not answer and the interface button is
// off; however the birth ends, all three come back.
#pragma once

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
class StateMachine;
} // namespace Mirrowen::Engine
namespace Mirrowen::Core {
class MWRoomNavigator;
}

namespace Mirrowen::Locations {

class MWCHospitalPregnant : public MWBehaviour {
public:
    Core::RGameObject RbedSocket;  // the bed's socket, for the mother
    Core::RGameObject RbabySocket; // the basket's socket, for the baby
    Core::RGameObject clockFsm;    // its state machine hears "isTrue" and "isFalse"
    Ref<Engine::AudioClip> sound;
    Core::RComponent nav;     // the arrow out of the room
    Core::RComponent rbutton; // the interface button
    bool isAnim = false;      // a birth runs

    bool IsSetUp() const { return setUp; }

protected:
    void WhenStarted() override;

private:
    Routine SetUp();
    void SpawnBaby();
    void HandleRemove();
    void SetButton(bool on);
    void PlaySound();
    Routine YStart();
    // The way out of a birth, however it ends: everything is given back and the clock stops.
    void Finish();
    void SendClock(const char* event);
    Ref<MWDraggableObject> Mother() const;

    Ref<Engine::Animator> anim;
    Ref<MWSocket> bedSocket, babySocket;
    Ref<Core::MWRoomNavigator> _nav;
    Ref<Engine::Behaviour> button;
    Ref<Engine::StateMachine> fsm;
    Held navShut, motherShut;
    RoutineSlot setUpRoutine, birth;
    bool setUp = false;
};

} // namespace Mirrowen::Locations
