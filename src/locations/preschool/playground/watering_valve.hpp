// The watering valve by the seed bed: a tap turns its wheel and sets the water running, and the bed's seed holes grow
// every frame while it runs; the next tap turns the wheel back and the water off. While the wheel turns the valve
// takes no tap.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class BoxCollider2D;
}

namespace Mirrowen::Locations {

class MWCPreschoolWaterSeeds : public MWInteractive {
public:
    static constexpr float openAngle = 340, holdStill = 0.3f, turnTime = 1;

    Core::RGameObject seedAreaR;
    Ref<Engine::AudioClip> sound;
    Ref<Engine::SceneObject> rotationValve; // the wheel; the valve's own object when not set

    bool Watering() const { return watering; }
    bool Turning() const { return isPlaying; }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    Routine SpinWheel();
    Routine GrowRoutine();
    void SetColliders(bool on);
    Engine::Transform& Wheel();

    bool watering = false, isPlaying = false;
    std::vector<Ref<Engine::BoxCollider2D>> colls;
    Ref<Engine::SceneObject> seedArea;
    Ref<MWAudioController> ac;
    RoutineSlot spinRoutine, growRoutine;
};

} // namespace Mirrowen::Locations
