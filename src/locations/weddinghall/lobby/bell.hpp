// The lobby's wedding bell rings when its rope is pulled: the rope goes down and back up, the bell swings and
// sounds, and it takes no second pull until it has rung out. Beside it, the flower shop's sign pulses at a tap and
// its flower takes a new colour.
#pragma once

#include <string>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
}

namespace Mirrowen::Locations {

class MWCWeddingBell : public MWBehaviour {
public:
    static constexpr float RopeDown = -0.5f, RopeTime = 0.5f, RopeBackDelay = 2, RingTime = 4.5f;

    Ref<Engine::Transform> clapper, rope;
    Ref<Engine::AudioClip> sound;
    std::string AnimationNameStart;
    bool pulled = false;

    void Reset();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCWeddingBell);
    void Tapped();
    Routine DoThings();
    Routine MoveRope(float to, float delay);

    Required<MWClickableObject> clickable{this};
    Ref<Engine::Animator> anim;
    Ref<MWAudioController> _audioController;
    RoutineSlot ringing, ropeDown, ropeUp;
};

class MWCWeddingFlowerShopLogo : public MWBehaviour {
public:
    Ref<Engine::SpriteRenderer> flower;
    float scaleTime = 0.2f;

    bool Pulsing() const { return scaling.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCWeddingFlowerShopLogo);
    void Tapped();
    Routine DoScale();
    Routine ScaleTo(Vec2 to, float seconds);
    Routine ColorFlower();

    Required<MWClickableObject> clickable{this};
    Held deaf;
    RoutineSlot scaling, colouring;
};

} // namespace Mirrowen::Locations
