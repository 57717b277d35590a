// A chain of lights on a shop front or a neon sign that runs in one of five patterns: a running light, alternating
// halves, all fading together, alternating fades, and a quick running light with a pause after each round. A tap moves
// on to the next pattern. Times are seconds of game time.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMallLightAnimation : public MWInteractive {
public:
    enum class Style : int { Sequence = 0, EachSecond = 1, Fade = 2, FadeEachSecond = 3, SequenceFast = 4 };
    static constexpr int StylesCount = 5;

    std::vector<Ref<Engine::SpriteRenderer>> items; // the lights, in chain order
    Style style = Style::Sequence;
    float switchDelay = 0.4f;  // a step of the running and alternating patterns
    float fadeSwitchDelay = 1; // between fade turns
    float fadeDuration = 2;    // one fade
    bool isPlaying = false;
    bool playAtStart = false;
    bool playRandomAtStart = false;

    // Starts the current pattern from its first step.
    void Play();
    // Stops the pattern; every light goes out.
    void Stop();
    void SetStyle(int value);
    void SetStyle(Style value);
    static bool ContainsStyle(Style value);
    bool IsOutOfStyles() const { return static_cast<int>(style) >= StylesCount; }
    // A missing light is logged and skipped.
    void SetAllEnable(bool value);
    // 0 is invisible; 1 or more fully opaque.
    void SetAllAlpha(int value);

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCMallLightAnimation);
    Routine Sequence(float delay, float endDelay);
    Routine EachSecond();
    Routine FadeTurns(float even, float odd);
    Routine FadeTo(Ref<Engine::SpriteRenderer> item, float value);
    void Switch(std::size_t i, bool on);
    // Fades every light whose place in the chain is even to `even` and every other to `odd`.
    void FadeAll(float even, float odd);
};

} // namespace Mirrowen::Locations
