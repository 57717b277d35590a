// How a seesaw's board moves under its riders. One rider tips it 10 degrees down at its end in a second; riders at
// both ends swing it from one side to the other, a second a swing, with a creak at each end. While the board turns,
// its seats turn against it, so that the riders stay upright. The board and the seats always turn the short way.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

struct SeesawMotion {
    static constexpr float Tilt = 10; // degrees; positive lowers the left end

    Ref<MWBehaviour> board;           // turns about z in its own space
    std::vector<Ref<MWSocket>> seats; // the first leads: the seats start from its angle
    Ref<Engine::AudioClip> creak;     // at each end of a swing

    // Tips the board to `angle` in a second; the seats end at 350 for a tilt to 10, at 10 for -10, else at 0.
    static Routine TiltTo(SeesawMotion motion, float angle);
    // Swings the board between the two angles, starting towards the one it is not at, until stopped.
    static Routine Swing(SeesawMotion motion, float minAngle, float maxAngle);
};

} // namespace Mirrowen::Locations
