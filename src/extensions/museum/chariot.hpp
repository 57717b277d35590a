// A toy chariot. Put down on a track (a floor whose area is a polygon) it rolls off to the right with its rumble
// and its wheels turning, until the track ends or it meets something that pushes things away; a press stops it,
// and so does a save, which leaves it standing where it is. Speeds are world units a second.
#pragma once

#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Engine {
class PolygonCollider2D;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {

class MWEChariot : public Core::MWInteractive {
public:
    static constexpr float Speed = 3;

    Ref<Engine::AudioClip> movingSound;
    Ref<Engine::Transform> front;           // the front point, which stops at things that push away
    float animSpeed = 0.1f;                 // seconds per frame
    Ref<Engine::Transform> animationTransf; // its children are the frames, one renderer each
    int curr = 0;                           // the frame shown
    bool soundIsOn = false;

    bool Rolling() const { return roll.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenSaving() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnGroundPlaced(Ref<MWBehaviour> sender, Ref<Engine::Collider2D> surface) override;

private:
    MW_REFLECTED(MWEChariot);
    void StopSound();
    void ShowFrame(int index, bool shown);
    Engine::Routine Roll(Ref<Engine::PolygonCollider2D> surface);

    Ref<Core::MWAudioController> ac;
    Engine::RoutineHandle roll;
};

} // namespace Mirrowen::Extensions
