// The pharaoh's head in the lobby: a tap sets it rocking from side to side for six seconds, the swing growing over
// the first two; taps while it rocks are not heard. A save stops it at rest.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMuseumPharaohHead : public MWInteractive {
public:
    static constexpr float RockTime = 6;
    static constexpr float Swing = 25; // degrees to either side

    bool isPlaying = false;

protected:
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    void WhenSaving() override;

private:
    Routine Rock();

    RoutineSlot rocking;
    Held still; // the head is not tapped while it rocks
};

} // namespace Mirrowen::Locations
