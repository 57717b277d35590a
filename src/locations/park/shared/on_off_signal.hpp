// Tells whoever listens when its object or itself is switched on (onEnable) and off (onDisable): the park's fades
// follow a sign's switch through it.
#pragma once

#include "engine/object/event.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1Trigger : public MWBehaviour {
public:
    using Brisko1TriggerEvent = Engine::Event<>;
    Brisko1TriggerEvent onEnable, onDisable;

protected:
    void WhenEnabled() override { onEnable.Raise(); }
    void WhenDisabled() override { onDisable.Raise(); }
};

} // namespace Mirrowen::Locations
