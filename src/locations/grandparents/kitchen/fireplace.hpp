// The kitchen's fireplace. A tap on a cold hearth lights the fire, which grows to full; a tap on a burning one lets
// it die down slowly, and a tap meanwhile starts the dying down over. A log or anything else put on the hearth
// lights it. Once out, every flame and ember under the fireplace stops.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEFire;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCGrandparentsFirePlace : public MWBehaviour {
public:
    static constexpr float DieDownSpeed = 0.01f;

protected:
    void WhenStarted() override;

private:
    void HandleTap();
    void HandleReceived();
    void HandleOnFireEnd();

    Ref<MWClickableObject> clickable;
    Ref<MWSocket> socket;
    Ref<Extensions::MWEFire> fire;
};

} // namespace Mirrowen::Locations
