// The roller coaster's rattle: one loop with riders aboard, another for an empty train. The loop is chosen by who sits
// in the seats when the ride starts, and the stop reaches the loop that was started, whoever boarded or left since.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWCMallSoundManager;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCBrisko1RollerCoasterLoopSound : public MWBehaviour {
public:
    std::vector<Ref<MWSocket>> sockets;
    Ref<Extensions::MWCMallSoundManager> emptySoundManager;
    Ref<Extensions::MWCMallSoundManager> characterSoundManager;

    bool HasCharacter() const;
    void PlaySound();
    void StopSound();

private:
    Ref<Extensions::MWCMallSoundManager> playing; // the loop the last PlaySound started
};

} // namespace Mirrowen::Locations
