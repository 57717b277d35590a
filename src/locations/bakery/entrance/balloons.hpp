// The entrance's balloons: a tap swells one until it pops, and it grows back 25 s later. A balloon is whole again
// whenever the camera goes to another room.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBakeryEntranceBallons : public MWInteractive {
public:
    static constexpr float SWELL_TIME = 0.2f, GROW_TIME = 0.2f, BACK_AFTER = 25;
    static constexpr float POPPED_SCALE = 1.5f, SEED_SCALE = 0.3f;

    Ref<Extensions::MWEInstantiateParticleSystem> psInt; // the pop
    Ref<Engine::AudioClip> popSound;

    void Respawn();
    // From the tap that pops it until it has grown back.
    bool Busy() const { return ballAnim; }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCBakeryEntranceBallons);
    Routine Pop();
    Routine Grow();
    void RoomChanged();
    void Whole();
    void Touchable(bool on);
    void Shown(bool on);

    RoutineSlot anim;
    bool ballAnim = false;
    TimedCall respawn;
};

} // namespace Mirrowen::Locations
