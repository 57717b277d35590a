// A fireplace or a campfire ring: whatever its socket receives (a log, a match) lights its fire. Taking the thing
// out leaves the fire as it is. A fire that goes out here is out for good (its health 0) until the next log, and a
// fireplace that comes back from a save with wood in it and its fire not out burns again.
#pragma once

#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEFire;

class MWEFirePlaceSocket : public MWBehaviour {
public:
    Ref<MWEFire> fire;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEFirePlaceSocket);
    void HandleReceived();
    void HandleFireEnd();
    Ref<MWSocket> sock;
};

} // namespace Mirrowen::Extensions
