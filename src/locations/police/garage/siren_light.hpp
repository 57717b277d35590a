// The siren light's place on the police car's roof: a light that stands there when the room starts is switched on.
#pragma once

#include "engine/object/component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPoliceCarSiren : public Engine::Behaviour {
public:
    static constexpr const char* WAKE = "ev0";

    Ref<MWSocket> socket; // found at start

    // Offered to the scene; a light put on the roof later keeps the state it came with.
    void Socket_OnReceivedObject() {}
    void StartSiren() {}

protected:
    void WhenStarted() override;
};

} // namespace Mirrowen::Locations
