// The parrot on its perch: it blinks now and then by itself, and a tap makes it flap its wings with a squawk. Taps
// while it flaps are not taken; the blinking goes on.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCPreschoolParrot : public MWInteractive {
public:
    std::vector<Ref<Engine::Sprite>> frames; // the wings from folded to spread
    float animationSpeed = 0.08f;            // seconds a picture
    std::vector<Ref<Engine::AudioClip>> sounds;

    bool Flapping() const { return isPlaying; }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCPreschoolParrot);
    Routine Blink();
    Routine FlapWings();

    Ref<Engine::SpriteRenderer> spr, eye; // the eye: the blink picture, its first child
    bool isPlaying = false;
    RoutineSlot blinking, flapping;
};

} // namespace Mirrowen::Locations
