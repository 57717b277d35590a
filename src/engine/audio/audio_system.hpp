// The world's sound service. Late in each frame, after the late hooks, it brings the output in line with the play
// state of every source: it starts, moves and stops voices. The play state itself lives in the sources and follows
// the game clock, so the output (a device, the loopback mixer, or none) never changes what the game sees.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/object/world.hpp"

namespace Mirrowen::Engine {

class AudioSource;
class AudioListener;

enum class AudioOutput : std::uint8_t {
    Device,   // the sound device; without one, a clear info line and silent play
    Loopback, // mixed only on request (RenderLoopback): for tests of what a player hears
    None,     // silent
};

class AudioSystem final {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    // The running world's system, made on first use.
    static AudioSystem& Get();
    // The system if there is one; it ends before the world's objects, whose hooks then find none.
    static AudioSystem* Find();

    // The output that systems made from now on open; a device may be named. Device by default.
    static void UseOutput(AudioOutput output, std::string deviceName = {});
    // Starts opening the chosen sound device on a thread of its own, for the next system made to take instead of
    // opening it then, which can take a while. Nothing unless the output is a device.
    static void OpenDeviceAhead();
    // The output actually opened.
    AudioOutput Output() const { return output_; }
    bool IsAudible() const { return backend_->IsAudible(); }

    Ref<AudioListener> Listener() const { return listener_; }
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    // What the output is asked to do for a source now: loudness and direction, after everything is applied.
    VoiceSettings SettingsFor(const AudioSource& source) const;

    // Loopback only: mixes `frames` frames of interleaved stereo at LoopbackFrequency(). Empty on other outputs.
    std::vector<float> RenderLoopback(int frames);
    int LoopbackFrequency() const { return output_ == AudioOutput::Loopback ? backend_->Frequency() : 0; }

    // Voices held for sources (playing, paused or about to stop).
    int VoiceCount() const;

    // Brings the output in line now; the frame does it late in each frame.
    void Sync();

private:
    friend class AudioSource;
    friend class AudioListener;
    void Track(AudioSource& source);
    void Forget(AudioSource& source);
    void SetListener(AudioListener* listener, bool enabled);

    struct Entry {
        Ref<AudioSource> source;
        int voice = 0;
        std::uint32_t generation = 0;
        std::uint32_t clipVersion = 0;
        ObjectId clip = 0;
        bool paused = false;
    };
    // A voice given back is stopped and kept for the next sound, so that starting one makes none once as many have
    // sounded at once.
    void Release(Entry& e);
    int TakeVoice();

    World& world_;
    std::unique_ptr<AudioBackend> backend_;
    AudioOutput output_ = AudioOutput::None;
    std::vector<Entry> entries_;
    std::vector<int> idleVoices_;
    Ref<AudioListener> listener_;
    float volume_ = 1;
    int phaseToken_ = 0;
    bool paused_ = false;
};

} // namespace Mirrowen::Engine
