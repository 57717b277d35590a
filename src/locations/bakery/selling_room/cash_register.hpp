// The till on the counter: shut, it opens on the third tap with its bell and hands out a coin; open, a tap shuts it.
#pragma once

#include <string>

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCBakeryCashRegister : public MWInteractive {
public:
    Ref<Engine::AudioClip> openSound, closeSound, catchingSound;
    Ref<Core::MWClickSpawner> spawner;
    int numberTimesClicked = 0;
    int clickTimeNeeded = 3;
    std::string open = "open", close = "close"; // the animator's states
    bool isOpen = false;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCBakeryCashRegister);
};

} // namespace Mirrowen::Locations
