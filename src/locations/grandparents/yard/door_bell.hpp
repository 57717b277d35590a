// The grandparents' door bell: a tap rings it, lit while it rings, and it takes no new tap until the ring is over.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGrandparentsDoorBell : public MWBehaviour {
public:
    Ref<Engine::AudioClip> bellSound;

    static constexpr float RingTime = 1;
    void RingDoorBell();

protected:
    void WhenStarted() override;
    void WhenLoaded() override { Idle(); }
    // A save finds the bell idle: a ring stored half done would be restored lit and deaf.
    void WhenSaving() override {
        ringing.Stop();
        Idle();
    }

private:
    MW_REFLECTED(MWCGrandparentsDoorBell);
    Routine Ringing();
    void Idle();

    Ref<Engine::SpriteRenderer> activeDoorbell; // the pressed look
    Ref<MWClickableObject> clickable;
    RoutineSlot ringing;
};

} // namespace Mirrowen::Locations
