// The music button: each tap clicks, and starts the space tune unless it is playing already.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMuseumPlaySwitchingMusic : public MWInteractive {
public:
    Ref<Engine::AudioClip> clickSound, switchingSound;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    Ref<MWAudioController> ac;
};

} // namespace Mirrowen::Locations
