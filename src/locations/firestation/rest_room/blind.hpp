// The window blind: a tap rolls it up to a fifth of its height over a second, the next lets it down again.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFireStationJalousieScale : public MWInteractive {
public:
    Ref<Engine::AudioClip> sound;

    bool doorisup = false;
    bool isAnimating = false;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCFireStationJalousieScale);
    Routine ScaleEffect();

    RoutineSlot move;
    Ref<MWAudioController> ac;
};

} // namespace Mirrowen::Locations
