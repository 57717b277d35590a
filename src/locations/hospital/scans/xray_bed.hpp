// The x-ray bed: a patient laid on it is covered with the blanket, the room turns green and the viewer shows the
// x-ray of the patient's kind of body with its fracture, which follows from the patient's identifier, so the same
// patient always shows the same fracture. A display points to the cure: the hand dispenser for fractures 0 and 1,
// the leg dispenser for 2 and 3, or whichever still has something to give. Taking the patient off clears it all.
#pragma once

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
}

namespace Mirrowen::Locations {

class MWCHospitalXrayBed : public MWBehaviour {
public:
    // Four groups in the order adult man, adult woman, teenager, child; in each, one picture per fracture point.
    Core::RGameObject image;
    Core::RComponent background; // the room background's sprite renderer
    Core::RComponent rspawner_hand, rspawner_leg;
    Core::RGameObject displayHand, displayLeg;
    Core::RGameObject gui;     // the viewer's frame
    Core::RGameObject buttons; // the two things that work while a patient lies on the bed
    Ref<Engine::SceneObject> blanket;
    // The last patient's, kept after the patient has left; worked out again for each patient, so neither is stored.
    int charType = 0;   // 0 man, 1 woman, 2 teenager, 3 child or baby
    int breakPoint = 0; // the fracture, 0 to 3

    int legCount() const;
    int handCount() const;
    // The fracture point of an identifier: its last digit, taken modulo 4.
    static int FracturePoint(int id);

protected:
    void WhenStarted() override { setup.Restart(this, SetUp()); }

private:
    Routine SetUp();
    void HandleRecieve(Ref<MWDraggableObject> object);
    void HandleRemove() { RemoveCharacter(); }
    void HandleLegOut() { SetDisplay(true); }
    void HandleHandOut() { SetDisplay(legCount() < 1); }
    void HandleLegSpawn();
    void HandleHandSpawn();
    void SetImage(int type, int point);
    void SetBreakPoint();
    void SetDisplay(bool hand);
    void SetBlanket(bool on);
    void SetButtons(bool on);
    void SetBackgroundColor(Color colour);
    void RemoveCharacter();

    Ref<Core::MWClickSpawner> spawnerHand, spawnerLeg;
    Ref<MWSocket> socket;
    RoutineSlot setup;
};

} // namespace Mirrowen::Locations
