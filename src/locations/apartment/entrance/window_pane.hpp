// The entrance's pane of glass: it clinks when tapped.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCApartmentTapOnGlass : public MWBehaviour {
public:
    Ref<Engine::AudioClip> tapSound;

protected:
    void WhenStarted() override;

private:
    void Clickable_OnPointerDown() { PlayOnce(*this, tapSound, {.at = this}); }

    Required<MWClickableObject> clickable{this};
};

} // namespace Mirrowen::Locations
