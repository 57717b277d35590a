// The hallway's computer: a tap switches its screen on; while it is on, every third tap shows the next picture, and
// ten seconds without a tap put it to sleep.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCCinemaComputer : public Core::MWInteractive {
public:
    std::vector<Ref<Engine::Sprite>> screen;
    int counter = 0; // taps since the picture last changed
    int nr = 0;      // the picture shown
    bool computerIsOn = false;

    void turnOffComputer();

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override {}
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    void ShowPicture();

    Ref<Engine::SpriteRenderer> display;
    TimedCall sleep;
};

} // namespace Mirrowen::Locations
