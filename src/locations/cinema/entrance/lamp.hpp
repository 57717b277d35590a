// The lamp on the ticket desk: each tap switches its glow on or off.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCCinemaLightTap : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    void HandleTap();

    Required<MWClickableObject> clickable{this};
    Required<Engine::SpriteRenderer> glow{this};
};

} // namespace Mirrowen::Locations
