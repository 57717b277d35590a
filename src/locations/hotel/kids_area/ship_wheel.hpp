// The pirate corner's ship's wheel: held, it turns so that its top follows the finger, creaking while it moves.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCShipWheel : public MWInteractive {
public:
    Ref<Engine::AudioClip> rotateSound;
    Ref<Engine::SpriteRenderer> wheel; // found on the object or below it when not set
    float lastAnlge = 0;
    Ref<MWAudioController> aud;

    // The angle in degrees from the world x axis to the point as seen from the wheel: -180 to 180, negative below.
    float PointerAngle(Vec2 position) const;

protected:
    void WhenStarted() override;
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
};

} // namespace Mirrowen::Locations
