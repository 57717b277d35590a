// The picture on the selling room's wall: a tap makes it pulse and show the next of its pictures, with a sound.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCBakeryMemories : public MWInteractive {
public:
    static constexpr float PulseTime = 0.1f, PulseScale = 1.2f;

    std::vector<Ref<Engine::Sprite>> sprites;
    Ref<Engine::AudioClip> sound;
    int currInt = 0; // the picture shown

    bool Pulsing() const { return pulse.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCBakeryMemories);
    Routine Pulse();

    RoutineSlot pulse;
    OwnSound voice;
};

} // namespace Mirrowen::Locations
