// The gym's punching bag: it swings away from where it is hit and shows a dent there that fades.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFireStationPunchingBag : public MWInteractive {
public:
    Ref<Engine::SpriteRenderer> dent;
    Ref<Engine::AudioClip> sound;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCFireStationPunchingBag);
    Routine Fade();

    Ref<MWAudioController> ac;
    RoutineSlot fade;
};

} // namespace Mirrowen::Locations
