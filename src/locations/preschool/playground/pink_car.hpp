// The pink toy car: held by a finger it drives along its track toward the finger, facing the way it goes, with its
// engine running while someone sits in it; near the edges of the view the camera slides along with it.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class BoxCollider2D;
}

namespace Mirrowen::Locations {

class MWCPreschoolPinkCar : public MWInteractive {
public:
    static constexpr float follow = 0.2f; // the share of the way to the finger covered each frame

    Ref<Engine::SceneObject> leftP, rightP;
    Ref<Engine::AudioClip> sound;
    float newX = 0, prevX = 0, deltaD = 0;

    bool EngineRunning() const;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    void StopEngine();

    Vec3 scale{1, 1, 1};
    Ref<Engine::BoxCollider2D> boxCollider;
    Ref<MWSocket> socket;
    Ref<MWAudioController> ac;
};

} // namespace Mirrowen::Locations
