// The rooster on the fence: a tap makes him crow, his pictures played through twice; he does not hear another tap
// until he is done.
#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFarmHouseRooster : public MWInteractive {
public:
    static constexpr float FrameTime = 0.2f;
    static constexpr int Rounds = 2;

    std::vector<Ref<Engine::Sprite>> states; // the crow's pictures, the resting one first
    Ref<Engine::SpriteRenderer> roosterSR;
    Ref<Engine::AudioClip> sound;

    bool IsCrowing() const { return crowing.IsRunning(); }

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    Routine Crow();
    RoutineSlot crowing;
};

} // namespace Mirrowen::Locations
