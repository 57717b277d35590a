// The playground's seesaw. Each end has a seat for a doll and a seat for a pet, and takes one rider: a rider on one
// seat of an end closes the other. One rider tips the board 10 degrees down at its end in a second; riders at both
// ends set it swinging from one side to the other, a second a swing, with a creak at each end. While the board
// moves, the seats turn against it so that the riders stay upright. A rider who leaves tips it to the rider left, or
// levels it.
#pragma once

#include "locations/behaviour.hpp"
#include "locations/shared/seesaw_motion.hpp"

namespace Mirrowen::Locations {

class MWCPetstoreTovrin : public MWBehaviour {
public:
    // The seats of one end; either may be missing.
    struct CharAndPetSocket {
        Ref<MWSocket> petSock, charSock;
    };

    bool acceptChars = true;
    bool acceptPets = true;
    CharAndPetSocket leftSide, rightSide;
    Ref<Engine::AudioClip> soundOnReceive, soundOnSwing;

    // The short way from a to b, at t (0 to 1), in degrees.
    static float Blend(float a, float b, float t);

    virtual void setupSockets();
    virtual void PetHandleReceived(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    virtual void CharHandleReceived(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void PetHandleRemoved(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void CharHandleRemoved(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);

protected:
    void WhenStarted() override { setupSockets(); }

private:
    // A rider sat on `seat`; `other` is the seat of the other kind at the same end.
    void Received(const Ref<MWBehaviour>& sender, bool pets);
    void Removed(const Ref<MWBehaviour>& sender, Ref<MWDraggableObject> leaving, bool pets);
    bool HasRider(const CharAndPetSocket& side) const;
    // The board as it moves: this object, its seats led by the left doll's.
    SeesawMotion Motion() const;

    RoutineSlot motion;
};

} // namespace Mirrowen::Locations
