// What a recipe machine asks of the stand mixer it works with: whether a cup stands in it, and to lower its whisk
// (StartMixer when a recipe is made, MoveDown after a completed recipe). The farm's living-room mixer is one.
#pragma once

#include "core/objects/mw_behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEStandMixer : public Core::MWBehaviour {
public:
    virtual bool IsCupInside() const = 0;
    // Lowers the head when it is up; the rise follows by itself.
    virtual void StartMixer() = 0;
    virtual void MoveDown() = 0;
};

} // namespace Mirrowen::Extensions
