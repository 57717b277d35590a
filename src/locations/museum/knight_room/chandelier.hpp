// The knight room's chandelier: a tap lights its flames, crackling, and the next puts them out. It stays as it was
// left after a restart. Without its fire sound it never lights.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMuseumChandelier : public MWInteractive {
public:
    bool isOn = false;
    Ref<Engine::AudioClip> fireSound;
    float soundPower = 1; // 0 to 1

    bool Crackling() const { return audioo.IsPlaying(); }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    void Apply();

    OwnSound audioo;
};

} // namespace Mirrowen::Locations
