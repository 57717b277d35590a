// The glass by the water dispenser clinks when tapped.
#pragma once

#include "locations/daycare/tap_sound.hpp"

namespace Mirrowen::Locations {

class MWCDaycareGlassSound : public DaycareTapSound {
public:
    Ref<Engine::AudioClip> glassSound;

protected:
    Ref<Engine::AudioClip> Clip() const override { return glassSound; }
};

} // namespace Mirrowen::Locations
