// The lamp post at the bus stop: a tap calls the bus when none is there and sends the waiting bus off. The red lamp
// is lit while the bus drives, the green one while it waits at the stop; taps during a drive count for nothing.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCPreschoolBusLights : public MWInteractive {
public:
    // Red dark, red lit, green dark, green lit.
    std::vector<Ref<Engine::Sprite>> lightStates;

    bool Waiting() const { return waiting; }
    bool BusIsOnScreen() const { return busIsOnScreen; }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    Routine CallBus();
    void Show(const Ref<Engine::SpriteRenderer>& lamp, std::size_t state);

    bool waiting = false;
    bool busIsOnScreen = false;
    Ref<Engine::SpriteRenderer> sprRed, sprGreen; // the renderers of the post's first and second child
    RoutineSlot call;
};

} // namespace Mirrowen::Locations
