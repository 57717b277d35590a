// The stage curtains in the hall: a tap draws them, the next opens them again; while they move, taps are ignored.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
}

namespace Mirrowen::Locations {

class MWCCinemaCinemaRoomCurtains : public MWInteractive {
public:
    static constexpr float MoveSeconds = 1;

    Ref<Engine::AudioClip> curtainSound;
    bool canChange = true;
    bool isOpen = true; // which way the next tap moves them: true plays "Open", which draws them

    void Opened();
    void Closed();

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override {}
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 at) override;

private:
    MW_REFLECTED(MWCCinemaCinemaRoomCurtains);
    Ref<Engine::Animator> animator;
    OwnSound swish;
};

} // namespace Mirrowen::Locations
