/*
 * Plays clips through OpenAL, with one OpenAL source for each voice number and one buffer shared
 * by all voices on the same clip. The two open functions create a device and a context and hand
 * both to an OpenAlOutput, which closes them at its end. Start gets its buffer from BufferOf,
 * which uploads the samples on first use and again when the clip's version changes, and Collect
 * deletes the buffers of clips that are gone. OpenAL refuses to delete a buffer that a source
 * still holds, so during play Detach comes before such a deletion.
 */
#include "engine/audio/openal/openal_backend.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace Mirrowen::Engine {

namespace {

// One clip's uploaded samples. A name of 0 means nothing is uploaded, version is the clip's
// version at the upload, and clip lets Collect see whether the clip still lives.
struct Buffer {
    ALuint name = 0;
    std::uint32_t version = 0;
    RefBase clip;
};

class OpenAlOutput final : public AudioBackend {
public:
    OpenAlOutput(ALCdevice* device, ALCcontext* context, bool loopback, int frequency)
        : device_(device), context_(context), loopback_(loopback), frequency_(frequency) {
        // AL calls act on the current context, so this must precede them. The setting holds for
        // the whole process, so an output built on another thread works from the thread that takes
        // it over.
        alcMakeContextCurrent(context_);
        // Loudness is worked out by the audio system; OpenAL only pans.
        alDistanceModel(AL_NONE);
        // Extension functions are looked up at run time and stay null where they do not apply;
        // Render and SetPaused test for that.
        if (loopback_)
            render_ = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device_, "alcRenderSamplesSOFT"));
        else if (alcIsExtensionPresent(device_, "ALC_SOFT_pause_device")) {
            pause_ = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device_, "alcDevicePauseSOFT"));
            resume_ = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device_, "alcDeviceResumeSOFT"));
        }
    }

    ~OpenAlOutput() override {
        // Another output may have made its own context current since. The order below matters:
        // sources before the buffers they hold, then the context released and destroyed, and the
        // device closed last.
        alcMakeContextCurrent(context_);
        for (auto& [id, source] : voices_)
            alDeleteSources(1, &source.name);
        for (auto& [id, buffer] : buffers_)
            alDeleteBuffers(1, &buffer.name);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    bool IsAudible() const override { return true; }
    int Frequency() const override { return frequency_; }

    int CreateVoice() override {
        ALuint name = 0;
        alGenSources(1, &name);
        // OpenAL can run out of sources. The caller then gets 0, and no number is used up.
        if (alGetError() != AL_NO_ERROR)
            return 0;
        // Positions count from the listener, so the direction worked out by the audio system is
        // used directly and the OpenAL listener is never moved.
        alSourcei(name, AL_SOURCE_RELATIVE, AL_TRUE);
        voices_[next_] = {name, 0};
        return next_++;
    }

    void DestroyVoice(int voice) override {
        auto it = voices_.find(voice);
        if (it == voices_.end())
            return;
        alSourceStop(it->second.name);
        alDeleteSources(1, &it->second.name);
        voices_.erase(it);
    }

    void Start(int voice, const AudioClip& clip, float offset, const VoiceSettings& settings) override {
        auto it = voices_.find(voice);
        if (it == voices_.end())
            return;
        const ALuint buffer = BufferOf(clip);
        const ALuint source = it->second.name;
        // OpenAL rejects a new buffer on a source that is playing or paused, so the stop comes
        // first.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        it->second.buffer = buffer;
        // Attaching buffer 0 has already emptied the source, so a clip without usable samples
        // leaves the voice silent instead of repeating its last sound.
        if (!buffer)
            return;
        Apply(source, settings);
        // An offset set on a stopped source is kept and used by the next play, so it must come
        // before alSourcePlay.
        alSourcef(source, AL_SEC_OFFSET, offset);
        alSourcePlay(source);
    }

    void Update(int voice, const VoiceSettings& settings) override {
        if (auto it = voices_.find(voice); it != voices_.end())
            Apply(it->second.name, settings);
    }

    // The buffer stays attached, and the voice's record still names it, so Detach finds stopped
    // voices too.
    void Stop(int voice) override {
        if (auto it = voices_.find(voice); it != voices_.end())
            alSourceStop(it->second.name);
    }

    void SetVoicePaused(int voice, bool paused) override {
        auto it = voices_.find(voice);
        if (it == voices_.end())
            return;
        // The state is read first because alSourcePlay on a source that has ended would play it
        // again from the beginning; only one that is really paused may resume.
        ALint state = 0;
        alGetSourcei(it->second.name, AL_SOURCE_STATE, &state);
        if (paused && state == AL_PLAYING)
            alSourcePause(it->second.name);
        else if (!paused && state == AL_PAUSED)
            alSourcePlay(it->second.name);
    }

    float Offset(int voice) const override {
        auto it = voices_.find(voice);
        if (it == voices_.end())
            return 0;
        ALfloat seconds = 0;
        alGetSourcef(it->second.name, AL_SEC_OFFSET, &seconds);
        return seconds;
    }

    void Collect() override {
        // erase returns the next element, so the iterator is advanced by hand only for buffers
        // that stay.
        for (auto it = buffers_.begin(); it != buffers_.end();) {
            if (it->second.clip.Live()) {
                ++it;
                continue;
            }
            Detach(it->second.name);
            alDeleteBuffers(1, &it->second.name);
            it = buffers_.erase(it);
        }
    }

    // Holds the whole device where the pause extension exists. On other devices and on the
    // loopback output both pointers are null and nothing happens.
    void SetPaused(bool paused) override {
        if (paused && pause_)
            pause_(device_);
        else if (!paused && resume_)
            resume_(device_);
    }

    bool Render(std::span<float> out) override {
        if (!render_)
            return false;
        // OpenAL counts frames, not floats: 200 floats of stereo are 100 frames.
        render_(device_, out.data(), static_cast<ALCsizei>(out.size() / 2));
        return true;
    }

private:
    // An OpenAL source and the buffer last attached to it, kept here so that Detach can find the
    // users of a buffer without asking OpenAL.
    struct Voice {
        ALuint name = 0;
        ALuint buffer = 0;
    };

    static void Apply(ALuint source, const VoiceSettings& s) {
        alSourcef(source, AL_GAIN, s.gain);
        // OpenAL wants a pitch above zero, while the settings may carry -3 to 3. A pitch of -1
        // becomes 0.01, which goes unheard because the audio system gives gain 0 for pitches of 0
        // or less.
        alSourcef(source, AL_PITCH, std::max(s.pitch, 0.01f));
        alSourcei(source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
        // OpenAL looks down -z.
        alSource3f(source, AL_POSITION, s.direction.x, s.direction.y, -s.direction.z);
    }

    // Stops and empties every voice that plays this buffer, so that it can go.
    void Detach(ALuint buffer) {
        for (auto& [id, v] : voices_)
            if (v.buffer == buffer) {
                alSourceStop(v.name);
                alSourcei(v.name, AL_BUFFER, 0);
                v.buffer = 0;
            }
    }

    ALuint BufferOf(const AudioClip& clip) {
        // Creates an empty entry for a clip not seen before, which then falls through to the
        // upload.
        Buffer& b = buffers_[clip.Id()];
        if (b.name && b.version == clip.Version())
            return b.name;
        if (b.name) {
            // Silences all voices on the old samples, not only the one being started. Sync
            // compares the clip version for each entry and so starts the others again in their
            // turn.
            Detach(b.name);
            alDeleteBuffers(1, &b.name);
            b.name = 0;
        }
        if (!clip.IsLoaded() || clip.Frames() <= 0)
            return 0;
        // Mono and stereo play as they are; more channels are folded down to mono.
        std::vector<float> folded;
        std::span<const float> data = clip.Samples();
        int channels = clip.Channels();
        if (channels > 2) {
            // Each frame becomes the average of its channels, which cannot be louder than the
            // loudest of them: 0.4, 0.2, 0 and 0.2 give 0.8 / 4 = 0.2.
            folded.assign(static_cast<std::size_t>(clip.Frames()), 0.f);
            for (std::size_t f = 0; f < folded.size(); ++f) {
                for (int c = 0; c < channels; ++c)
                    folded[f] += data[f * channels + c];
                folded[f] /= static_cast<float>(channels);
            }
            data = folded;
            channels = 1;
        }
        alGenBuffers(1, &b.name);
        // alBufferData copies the samples, so the folded ones may go when this method returns.
        alBufferData(b.name, channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, data.data(),
                     static_cast<ALsizei>(data.size_bytes()), clip.Frequency());
        // With the name back at 0, the next Start of this clip tries the upload again.
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &b.name);
            b.name = 0;
            return 0;
        }
        // Recorded only after the upload worked, so a version that matches means the buffer holds
        // those samples.
        b.version = clip.Version();
        b.clip = RefBase(&clip);
        return b.name;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    bool loopback_;
    int frequency_;
    LPALCRENDERSAMPLESSOFT render_ = nullptr;
    LPALCDEVICEPAUSESOFT pause_ = nullptr;
    LPALCDEVICERESUMESOFT resume_ = nullptr;
    std::unordered_map<int, Voice> voices_;
    std::unordered_map<ObjectId, Buffer> buffers_;
    // Begins at 1, since 0 means no voice, and only counts up, so a number that was destroyed
    // never finds another voice.
    int next_ = 1;
};

} // namespace

std::unique_ptr<AudioBackend> OpenSoundDevice(std::string_view name, std::string& error) {
    // OpenAL needs a terminated string, which a string_view does not promise. A null name asks for
    // the default device.
    const std::string wanted(name);
    ALCdevice* device = alcOpenDevice(wanted.empty() ? nullptr : wanted.c_str());
    if (!device) {
        error = wanted.empty() ? "no sound device" : "no sound device named \"" + wanted + "\"";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        // No OpenAlOutput owns the device yet, so each failure from here on has to close it.
        alcCloseDevice(device);
        error = "the sound device cannot be used";
        return nullptr;
    }
    ALCint frequency = 0;
    // No rate was asked for, so this reads the one the device runs at.
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
    return std::make_unique<OpenAlOutput>(device, context, false, frequency);
}

std::unique_ptr<AudioBackend> OpenLoopbackOutput(int frequency, std::string& error) {
    // Asked with a null device, because the loopback functions are needed before any device
    // exists.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        error = "OpenAL has no loopback output";
        return nullptr;
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    ALCdevice* device = open ? open(nullptr) : nullptr;
    if (!device) {
        error = "the loopback output did not open";
        return nullptr;
    }
    if (!supported(device, frequency, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        alcCloseDevice(device);
        error = "the loopback output cannot mix float stereo";
        return nullptr;
    }
    // Pairs of name and value, ended by 0. A loopback device has no hardware to take a format
    // from, so rate, channels and sample type are all given, matching the float stereo that Render
    // passes on. Head-related filtering is off, which leaves plain stereo panning.
    const ALCint attributes[] = {ALC_FREQUENCY,
                                 frequency,
                                 ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        error = "the loopback output has no context";
        return nullptr;
    }
    return std::make_unique<OpenAlOutput>(device, context, true, frequency);
}

} // namespace Mirrowen::Engine
