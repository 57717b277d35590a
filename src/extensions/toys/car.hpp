// A toy car that a tap sends off along the track it stands on (the collider of its parent): it drives the way it
// faces (or a random way), turns its wheels, plays its exhaust animation and engine sound, and slows by `damp` units a
// second each second. It stops by itself when its speed dies down, and with OnStopped at the end of the track, at the
// edge of the view or at the edge of the room. Any press stops a running drive first. Speeds are world units a second.
#pragma once

#include <vector>

#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Engine {
class BoxCollider2D;
class Collider2D;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {

class MWESpriteAnimation;

class MWECar : public Core::MWInteractive {
public:
    float speed = 3;
    float damp = 0;
    bool randomDirection = false;
    Delegate OnStopped; // the drive ended at the end of the track, the view or the room
    Delegate OnStarted;
    float stoppingOffset = 0.2f; // kept from the end of a line track
    Ref<Engine::AudioClip> sound;
    bool loop = false;
    std::vector<Ref<Engine::SpriteRenderer>> wheels;

    void Tap() { OnTapped(Ref<MWBehaviour>(this), {0, 0}); }
    void Stop();
    void PlayAnimation();
    void StopAnimation();
    float GetCameraLeft() const;
    float GetCameraRight() const;

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override {}
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnTapped(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWECar);
    Engine::Routine Drive(Ref<Engine::Collider2D> track);
    bool OnTrack(const Engine::Collider2D& track, float direction) const;
    bool InsideView() const;

    Ref<Core::MWDraggableObject> draggable;
    Ref<Engine::BoxCollider2D> boxCollider;
    Vec2 extents{};
    Ref<Core::MWAudioController> _audio;
    Ref<MWESpriteAnimation> animationn;
    Engine::RoutineSlot drive;
};

} // namespace Mirrowen::Extensions
