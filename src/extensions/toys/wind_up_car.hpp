// A wind-up toy car. Put down on the floor, it drives off to the right on its own at 2 world units a second, wheels
// turning and motor humming, and stops at the floor's right end or the room's right edge. A press stops it; a car
// put on a shelf, into a socket, or dropped onto the floor from well above or below it does not drive.
#pragma once

#include <string>

#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEObjectAnimation;

class MWEToyCar : public Core::MWInteractive {
public:
    static constexpr float Speed = 2; // world units a second

    Ref<MWEObjectAnimation> anim; // the wheel frames; optional
    Ref<Engine::AudioClip> movingSound;

    bool Driving() const;
    // Where the running drive ends (world x); meaningful while Driving.
    float TargetX() const { return targetX; }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnGroundDroped(Ref<MWBehaviour> sender, const Engine::Collision2D& collision) override;
    void OnGroundPlaced(Ref<MWBehaviour> sender, Ref<Engine::Collider2D> collider) override;

private:
    MW_REFLECTED(MWEToyCar);
    std::string Tag() const;
    void Stop();
    void Drop(Ref<Engine::Collider2D> collider);
    Engine::Routine Drive(float target);

    float dropHeight = 0;
    float offsetX = 0;
    float targetX = 0;
    Ref<Core::MWAudioController> ac;
    Ref<Core::MWDraggableObject> draggable;
    Engine::RoutineHandle drive; // also known to the scheduler by Tag()
};

} // namespace Mirrowen::Extensions
