// What the audio system asks of an output. The system decides everything a player hears (loudness after distance,
// roll-off, mute and groups; the direction after blend, spread and pan); a backend only plays clips at a gain, rate
// and direction. Voices are small integers, 0 meaning none.
#pragma once

#include <span>
#include <string>

#include "engine/math/vec.hpp"

namespace Mirrowen::Engine {

class AudioClip;

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    // Unit direction from the listener in the listener's space: x right, y up, z ahead.
    Vec3 direction{0, 0, 1};
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Whether anything is heard: a device, or the loopback output.
    virtual bool IsAudible() const = 0;
    virtual int CreateVoice() = 0;
    virtual void DestroyVoice(int voice) = 0;
    // Plays the clip's samples from `offset` seconds. The backend keeps its own copy of the samples until the
    // clip's version changes.
    virtual void Start(int voice, const AudioClip& clip, float offset, const VoiceSettings& settings) = 0;
    virtual void Update(int voice, const VoiceSettings& settings) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVoicePaused(int voice, bool paused) = 0;
    // Seconds into the clip as the output has played it.
    virtual float Offset(int voice) const = 0;
    // Drops copies of clips that are gone.
    virtual void Collect() {}
    // Holds or resumes the whole output (the game's pause).
    virtual void SetPaused(bool /*paused*/) {}
    // Mixes interleaved stereo frames into `out`; only the loopback output can.
    virtual bool Render(std::span<float> /*out*/) { return false; }
    // Output frequency in Hz, 0 when there is none.
    virtual int Frequency() const { return 0; }
};

} // namespace Mirrowen::Engine
