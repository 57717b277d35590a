// Pictures shown in turn on one sprite: a frame animation, played on demand or on a tap (once, a number of times,
// or until stopped, optionally forth and back), and a sequencer that steps to the next picture at each tap.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Locations {

class MWCStreetSpriteAnimation : public MWInteractive {
public:
    Ref<Engine::SpriteRenderer> sprRenderer;
    std::vector<Ref<Engine::Sprite>> frames;
    float frameTime = 0.1f;
    bool loop = false;
    int loopCount = 0; // passes; -1 endless
    bool pingPong = false;
    bool isPlaying = false;

    void Play();
    void Stop();

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCStreetSpriteAnimation);
    Routine PlayAnim();
    Routine PlayAnimInf();
    Routine Pass();
    void Show(std::size_t i);

    RoutineSlot playing;
};

class MWCStreetSpriteSequencer : public MWInteractive {
public:
    Ref<Engine::SpriteRenderer> spriteRenderer;
    std::vector<Ref<Engine::Sprite>> states;
    std::vector<Ref<Engine::AudioClip>> sounds;
    int stateIndex = 0;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCStreetSpriteSequencer);
    void Show();
};

} // namespace Mirrowen::Locations
