// The pharaohs' two beds and the jewel holder between them: a doll laid in a bed falls asleep, her eyes shut fast,
// and the sleepers wake, and may blink again, once the holder holds `maxJewels` jewels. Those who lie in the beds
// when the room starts sleep on until then.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMuseumPharaohWakeUp : public MWBehaviour {
public:
    Ref<MWSocket> leftSocket, rightSocket; // the beds
    int maxJewels = 3;
    int jewelCounter = 0; // jewels in the holder

protected:
    void WhenStarted() override;

private:
    Routine SleepOn();
    void JewelIn();
    void JewelOut() { --jewelCounter; }
    void LeftBed() { Sleep(leftSocket); }
    void RightBed() { Sleep(rightSocket); }
    static void Sleep(const Ref<MWSocket>& bed);
    static void Wake(const Ref<MWSocket>& bed);

    Required<MWSocket> holder{this};
};

} // namespace Mirrowen::Locations
