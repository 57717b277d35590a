// A thing of the daycare that answers every tap with its one sound: the glass, the hand prints at the door, the
// toilet's lid.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class DaycareTapSound : public MWBehaviour {
public:
    Ref<MWAudioController> Sound() const { return soundCtrl; }

protected:
    void WhenStarted() override;
    // The clip the thing plays.
    virtual Ref<Engine::AudioClip> Clip() const = 0;

private:
    void HandleTap();

    Required<MWClickableObject> clickable{this};
    Ref<MWAudioController> soundCtrl;
};

} // namespace Mirrowen::Locations
