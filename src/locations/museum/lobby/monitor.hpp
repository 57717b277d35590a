// The lobby's monitor: the first tap switches it on at its first picture, then every third tap shows the next
// picture, and the third tap after the last picture switches it off again. Every tap clicks.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Locations {

class MWCMuseumMonitor : public MWInteractive {
public:
    std::vector<Ref<Engine::Sprite>> monitorStates; // the pictures, in order
    Ref<Engine::SpriteRenderer> monitor;            // the screen
    Ref<Engine::AudioClip> clickSound;
    int startIndex = 0; // the next picture; 0 while the screen is off
    bool isOn = false;

protected:
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    void Show(int picture);

    int clickTimes = 3;
    int numberClicked = 0; // taps since the last change, counted afresh after every load
};

} // namespace Mirrowen::Locations
