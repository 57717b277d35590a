// The children's hand prints on the wall by the door: a tap on them plays their little tune.
#pragma once

#include "locations/daycare/tap_sound.hpp"

namespace Mirrowen::Locations {

class MWCDaycareEntranceHandSound : public DaycareTapSound {
public:
    Ref<Engine::AudioClip> sound;

protected:
    Ref<Engine::AudioClip> Clip() const override { return sound; }
};

} // namespace Mirrowen::Locations
