// The entrance's seesaw for the children, which a grown-up can carry elsewhere while nobody sits on it. A child on
// one seat tips the board 10 degrees down at her end; children on both seats set it swinging from one side to the
// other, a second a swing, with a creak at each end; the seats turn against the board so that the children stay
// upright. A seat counts as taken while something hangs below it, so the seats hold nothing else.
#pragma once

#include "locations/behaviour.hpp"
#include "locations/shared/seesaw_motion.hpp"

namespace Mirrowen::Locations {

class MWCSeeSaw : public MWBehaviour {
public:
    struct CharAndPetSocket {
        Ref<MWSocket> charSock;
    };

    bool acceptChars = true;
    bool acceptPets = true; // the seats are for children: no pets ride it
    CharAndPetSocket leftSide, rightSide;
    Ref<Engine::AudioClip> soundOnReceive, soundOnSwing;

    virtual void setupSockets();
    virtual void CharHandleReceived(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void CharHandleRemoved(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void playSound(const Ref<Engine::AudioClip>& clip);

protected:
    void WhenStarted() override { setupSockets(); }

private:
    void HeardReceived(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    static bool Taken(const Ref<MWSocket>& seat);
    SeesawMotion Motion() const;

    RoutineSlot motion;
};

// Keeps the seesaw where it stands while a child sits on it: the box by which it is carried takes no finger until
// both seats are empty again.
class MWCDaycareSeeSawSockets : public MWBehaviour {
public:
    Ref<MWSocket> socket1, socket2;
    Ref<Engine::BoxCollider2D> bc2d;

    bool Free(int seat) const { return seat == 1 ? soc1 : soc2; }

protected:
    void WhenStarted() override;
    void WhenLoaded() override { Recount(); }

private:
    void Recount();
    void HandleReceived(Ref<MWBehaviour> sender);
    void HandleRemoved(Ref<MWBehaviour> sender);

    bool soc1 = true, soc2 = true;
};

} // namespace Mirrowen::Locations
