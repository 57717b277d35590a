// The waiting room's bin and its hinged lid: a tap swings the lid open or shut with a sound; the bin takes things
// only while the lid is open, and an open lid shuts by itself after twenty seconds.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportTrashLid : public MWInteractive {
public:
    static constexpr float ClosesAfter = 20;

    bool open = false;
    float openAngle = 0, closedAngle = 0;
    Ref<Engine::AudioClip> openSound, closeSound;
    Ref<MWSocket> RTrashSocket; // the bin's socket
    bool isAnimating = false;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCAirportTrashLid);
    Routine Swing();
    Routine CloseLater();

    RoutineSlot swing, closing;
};

} // namespace Mirrowen::Locations
