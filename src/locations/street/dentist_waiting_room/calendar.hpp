// The wall calendar of three picture slots: something put into a slot shows its picture some time later, and
// taking it out hides the picture again, for good until something is put back.
#pragma once

#include <array>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCStreetCalendar : public Engine::Behaviour {
public:
    Ref<Engine::SpriteRenderer> firstPoster, secondPoster, thirdPoster;
    float waitTime = 35;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetCalendar);
    void FirstReceive() { Receive(0); }
    void SecondReceive() { Receive(1); }
    void ThirdReceive() { Receive(2); }
    void FirstRemove() { Remove(0); }
    void SecondRemove() { Remove(1); }
    void ThirdRemove() { Remove(2); }
    void Receive(int slot);
    void Remove(int slot);
    Ref<Engine::SpriteRenderer> Poster(int slot) const;

    std::array<Ref<MWSocket>, 3> sockets;
    std::array<TimedCall, 3> waits;
};

} // namespace Mirrowen::Locations
