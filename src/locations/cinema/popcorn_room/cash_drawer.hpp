// The till's cash drawer: it springs open after a few taps and hands out a paper bill; the next tap shuts it.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
}

namespace Mirrowen::Locations {

class MWCCinemaPlayAnim : public MWInteractive {
public:
    static constexpr float LockSeconds = 0.5f;

    Ref<Core::MWClickSpawner> spawner;
    Ref<Engine::AudioClip> openSound, closeSound, billSpawn;
    int nrOfClicks = 3;
    Ref<Engine::Animator> animator;
    bool spawnCustomAngle = false;
    float customAngle = 0;
    bool isOpen = false;
    bool canChange = true;
    int clickSum = 0;
    bool firstStart = false;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 at) override;

private:
    MW_REFLECTED(MWCCinemaPlayAnim);
    void CanChange() { canChange = true; }
    Ref<Engine::Animator> Drawer();
};

} // namespace Mirrowen::Locations
