// Props that move by flipping between prepared child objects: fans, clocks, washing machines, alarm lights, toys.
// One object of a list shows at a time; a run goes forward or backward, stops at an end or loops (ping-pong, which
// shows each end frame twice, or circular), plays a begin and an end sound, and drags its twins along.
// MWEObjectAnimation is played by code; MWEClickObjectAnimation by a tap on its own object, and keeps its frame
// across a save. Frame times are seconds of game time.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "engine/audio/audio_clip.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWAudioController;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWEObjectAnimation : public MWBehaviour {
public:
    Delegate onEndAnimReached, onStartAnimReached, onResetAnim;
    std::vector<Ref<Engine::SceneObject>> objects; // the frames
    float frameSpeed = 0.1f;                       // seconds per frame
    bool loop = false;
    bool circularPlay = false; // past an end, jump to the other end; else turn back
    bool playFromStart = false;
    bool stopIfLooping = false; // a start request while looping stops it instead
    Ref<Engine::AudioClip> clickSound, beginSound, endSound;
    bool playAudioAtAnimationStart = false; // begin or end sound when a run starts rather than at its end
    bool persistentAudio = false;
    std::vector<Core::RComponent> twins; // other MWEObjectAnimations that follow this one's play, stop and reset
    int index = 0;                       // the frame the next step shows
    bool isPlaying = false;
    bool inverse = false; // runs from the last frame toward the first

    // The one way for other code to start it; on a playing loop with stopIfLooping it stops it.
    void PlayTheAnimation();
    void StopAnimation(bool doTwins);
    // Shows frame 0 at once without stopping a run, which goes on from there.
    void ResetAnimation(bool doTwins);
    Ref<MWEObjectAnimation> GetTwin(int i) const;
    // Shows the frame at index after a restore; a restored run goes on with one pending step.
    void LoadedStaticData();
    Ref<Core::MWAudioController> BeginSoundController();
    Ref<Core::MWAudioController> EndSoundController();
    void SetBeginSoundController(Ref<Core::MWAudioController> c) { beginSoundController = c; }
    void SetEndSoundController(Ref<Core::MWAudioController> c) { endSoundController = c; }

    // Internal to PlayTheAnimation and the twins.
    void PlayAnimation(bool doTwins);
    void GoNext();
    void ActivateAt(int i);
    float StepDelay(bool) const { return frameSpeed; }
    void FlipOriginalState() {}

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEObjectAnimation);
    Ref<Core::MWAudioController> beginSoundController, endSoundController;
};

class MWEClickObjectAnimation : public Core::MWInteractive {
public:
    Delegate onEndAnimReached, onStartAnimReached, onResetAnim;
    std::vector<Ref<Engine::SceneObject>> objects;
    float frameSpeed = 0.1f;
    bool loop = false;
    bool circularPlay = false;
    bool playFromStart = false;
    bool stopIfLooping = false; // a tap on a playing animation stops it (and sends a non-looping one to frame 0)
    Ref<Engine::AudioClip> clickSound, beginSound, endSound;
    float volume = 1;
    bool playAudioAtAnimationStart = false;
    bool persistentAudio = false;
    bool is3DSound = true;
    std::vector<Core::RComponent> twins; // MWEClickObjectAnimations
    int index = 0;
    bool isPlaying = false;
    bool inverse = false;
    float endLoopDelay = 0; // added to the step after each end

    // Flips at every play, so an even number of plays is back where it began: an open or closed two-state prop.
    bool isInOriginalState() const { return _isInOriginalState; }

    void PlayAnimation(bool doTwins);
    void StopAnimation(bool doTwins);
    void ResetAnimation(bool doTwins);
    Ref<MWEClickObjectAnimation> GetTwin(int i) const;
    // Shows the frame at index after a restore; a restored run goes on with exactly one pending step, so that it
    // neither freezes nor ignores taps.
    void LoadedStaticData();
    Ref<Core::MWAudioController> BeginSoundController();
    Ref<Core::MWAudioController> EndSoundController();

    void GoNext();
    void ActivateAt(int i);
    float StepDelay(bool passedEnd) const { return passedEnd ? frameSpeed + endLoopDelay : frameSpeed; }
    void FlipOriginalState() { _isInOriginalState = !_isInOriginalState; }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEClickObjectAnimation);
    bool _isInOriginalState = true;
    Ref<Core::MWAudioController> beginSoundController, endSoundController;
};

} // namespace Mirrowen::Extensions
