// The dolls' holders: each holds a rag doll hidden until it is sewn. Once at the start of the room, each hidden doll
// is brought out for a moment at its holder's place (local x 0), so that it takes that place as the one it goes back
// to when it is reset, and then hidden again where it lay; the holders are left shown or hidden as they were. Then
// the fix goes. A doll out already is left out, and keeps the place it took when it first came out. Times are
// seconds of game time.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHaunteHouseDollsCorrectRespawnPos : public MWBehaviour {
public:
    static constexpr float START_DELAY = 0.5f, SHOWN_FOR = 0.005f, LEAVE_AFTER = 2;

    void DestroyMeNow();

protected:
    void WhenStarted() override { fixing.Restart(this, Fix()); }

private:
    Routine Fix();

    RoutineSlot fixing;
};

} // namespace Mirrowen::Locations
