// The pet's food bowl on the kitchen floor: a pet (or whatever the bowl's sockets sense) held over it takes a bite,
// full to half, half to empty, with a second's rest after each bite. Nothing can be put down in it.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCApartmentPetFoodBowl : public MWBehaviour {
public:
    static constexpr float rest = 1;

    Ref<Engine::AudioClip> eatingSound;

protected:
    void WhenStarted() override;

private:
    void FullSocket_OnDraggableEnterOverMe();
    void HalfSocket_OnDraggableEnterOverMe();
    void FullSocket_OnBeforeReceivedObject(Ref<MWDraggableObject> draggable);
    void HalfSocket_OnBeforeReceivedObject(Ref<MWDraggableObject> draggable);
    void Bite(bool leaveHalf);
    Routine WaitABit();

    Ref<Engine::SceneObject> full, half;
    Ref<MWSocket> fullSocket, halfSocket;
    Held fullDeaf, halfDeaf;
    RoutineSlot waiting;
};

} // namespace Mirrowen::Locations
