// The souvenir shop's till: shut, it opens on the third tap with a ring and puts out a souvenir; open, a tap shuts
// it.
#pragma once

#include <string>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMuseumCashRegister : public MWInteractive {
public:
    Ref<Engine::AudioClip> openSound, closeSound;
    Ref<Core::MWClickSpawner> spawner;          // holds the souvenirs
    std::string open = "open", close = "close"; // the animator's states
    int clickTimeNeeded = 3;
    int numberTimesClicked = 0;
    bool isOpen = false;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
};

} // namespace Mirrowen::Locations
