// What the finger-driven vehicles share: the turn towards where they go and the engine loop that fades in while
// they move (or while pressed) and out when they stand. Volumes are 0..1, fade rates volume per second / 10.
#pragma once

#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/math/animation_curve.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"

namespace Mirrowen::Engine {
class Transform;
}

namespace Mirrowen::Extensions {

// Pictures face left at their stored scale: a step right of at least 0.1 mirrors them to x scale -1, one left
// restores the stored scale; shorter steps and straight vertical ones change nothing.
void TurnTowards(Engine::Transform& vehicle, Engine::Vec3 storedScale, Engine::Vec2 from, Engine::Vec2 to);

class DriveLoop {
public:
    struct Settings {
        float maxVolume = 1;
        bool whenIdle = false; // fades follow press and release instead of the movement
        float speed = 0.5f;    // the volume changes by speed * 10 a second
        const Engine::AnimationCurve* pitch = nullptr;
        float normalSpeed = 0.5f; // the top of the pitch curve's speed range
        float minSpeed = 0.01f;   // steps up to this count as standing
    };

    // A controller of the sound manager's own, kept for the vehicle's life: 2D, silent, looped. None without a clip.
    void Allocate(const Engine::Component& host, const Engine::Ref<Engine::AudioClip>& clip);
    bool Exists() const { return static_cast<bool>(controller); }
    bool Playing() const;
    void Stop();
    void FadeIn() { dir = 1; }
    void FadeOut() { dir = -1; }
    int Direction() const { return dir; }
    float Volume() const;
    float Pitch() const;
    // One frame of the fade for a step of length moveSpeed.
    void Step(const Settings& s, float moveSpeed);

private:
    Engine::Ref<Core::MWAudioController> controller;
    int dir = 0; // 1 fading in, -1 fading out, 0 steady
};

} // namespace Mirrowen::Extensions
