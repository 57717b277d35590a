// The VIP seat: a sit button sets it upright, a lie button reclines it into a bed. Each arrangement has its own
// picture and its own place for a passenger; switching shows one, hides the other, carries the passenger across and
// shifts the seat pocket. A moment later the seat looks once more and carries across a passenger that ended up in
// the hidden arrangement.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportVIPSeat : public MWBehaviour {
public:
    Ref<MWClickableObject> seatBtn;
    Ref<MWClickableObject> layBtn;
    Ref<Engine::SceneObject> seatSeating;
    Ref<Engine::SceneObject> seatLaying;
    Ref<Engine::SceneObject> seatPockets;
    Ref<Engine::SceneObject> seatSeatingSprite;
    Ref<Engine::SceneObject> seatLayingSprite;
    Ref<Engine::SceneObject> seatOnSpr, seatOffSpr;
    Ref<Engine::SceneObject> layOnSpr, layOffSpr;
    bool isSeat = true;

    void DoCheckAgainOnChange();

protected:
    void WhenStarted() override;

private:
    void OnSeatClicked();
    void OnLayClicked();
    void Arrange(bool upright);
    // Moves a passenger, the first draggable with a doll on or below it, from one arrangement's place to the other's.
    static void Carry(const Ref<Engine::SceneObject>& from, const Ref<Engine::SceneObject>& to, bool firstOnly);

    TimedCall check;
};

} // namespace Mirrowen::Locations
