/*
 * Shows sprites in turn, either on a timer or tap by tap. In the animation, Play, Stop and taps
 * share the slot playing and the flag isPlaying; PlayAnim and PlayAnimInf raise the flag when they
 * begin, and both build on Pass, one run through the frames. The sequencer has no routine: a tap
 * moves stateIndex on and Show draws it.
 */
#include "locations/street/restaurant/picture_flipbook.hpp"

#include "engine/math/random.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

// Settles loopCount before the first play: without loop it is forced to 1, and with loop a 0
// becomes 1 while -1 and other counts stay.
void MWCStreetSpriteAnimation::WhenStarted() {
    if (!loop)
        loopCount = 1;
    else if (loopCount == 0)
        loopCount = 1;
}

void MWCStreetSpriteAnimation::Show(std::size_t i) {
    if (sprRenderer && i < frames.size())
        sprRenderer->SetSprite(frames[i]);
}

void MWCStreetSpriteAnimation::Play() {
    if (isPlaying)
        return;
    playing.Restart(this, loopCount == -1 ? PlayAnimInf() : PlayAnim());
}

void MWCStreetSpriteAnimation::Stop() {
    if (!isPlaying)
        return;
    playing.Stop();
    // A stopped routine never reaches its own last line, so the flag is lowered here; otherwise
    // Play would refuse to start again.
    isPlaying = false;
}

void MWCStreetSpriteAnimation::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerDown(sender, position);
    // An endless animation is toggled by taps; a counted one ignores them until its passes are
    // done.
    if (loopCount == -1) {
        if (isPlaying)
            Stop();
        else
            playing.Restart(this, PlayAnimInf());
    } else if (!isPlaying) {
        playing.Restart(this, PlayAnim());
    }
}

Routine MWCStreetSpriteAnimation::Pass() {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        Show(i);
        co_await Seconds(frameTime);
    }
    // The way back begins with the last picture again, so three frames run 0, 1, 2, 2, 1, 0 and
    // both ends are held longer.
    if (pingPong)
        for (std::size_t i = frames.size(); i-- > 0;) {
            Show(i);
            co_await Seconds(frameTime);
        }
}

Routine MWCStreetSpriteAnimation::PlayAnim() {
    isPlaying = true;
    for (int pass = 0; pass < loopCount; ++pass)
        co_await Pass();
    isPlaying = false;
}

Routine MWCStreetSpriteAnimation::PlayAnimInf() {
    isPlaying = true;
    // Without pictures there is nothing to wait on: an endless loop would never yield.
    while (!frames.empty())
        co_await Pass();
    isPlaying = false;
}

void MWCStreetSpriteSequencer::WhenStarted() {
    Show();
}

void MWCStreetSpriteSequencer::Show() {
    if (spriteRenderer && stateIndex >= 0 && stateIndex < static_cast<int>(states.size()))
        spriteRenderer->SetSprite(states[static_cast<std::size_t>(stateIndex)]);
}

void MWCStreetSpriteSequencer::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerDown(sender, position);
    if (states.empty())
        return;
    // Wraps after the last picture: with three states, 2 goes to 0.
    stateIndex = stateIndex + 1 >= static_cast<int>(states.size()) ? 0 : stateIndex + 1;
    Show();
    if (!sounds.empty())
        PlayOnce(*this,
                 sounds[static_cast<std::size_t>(Engine::GameRandom().Range(0, static_cast<int>(sounds.size())))],
                 {.at = this});
}

MW_COMPONENT(MWCStreetSpriteAnimation, MWInteractive, sprRenderer, frames, frameTime, loop, loopCount, pingPong);
MW_COMPONENT(MWCStreetSpriteSequencer, MWInteractive, spriteRenderer, states, sounds, stateIndex);

} // namespace Mirrowen::Locations
