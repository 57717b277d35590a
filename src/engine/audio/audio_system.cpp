/*
 * Turns the play state of the audio sources into commands for one output backend, chosen when the
 * system is built. A source enters the entry list through Track; Sync, run in the late phase of
 * each frame, then compares each entry with its source and starts, updates, pauses or releases the
 * voice. Voices travel between the entries and an idle list through TakeVoice and Release. The
 * chosen output and the device opened ahead are process-wide, and the constructor reads them once,
 * so they take effect only for systems built afterwards.
 */
#include "engine/audio/audio_system.hpp"

#include <future>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/null/null_backend.hpp"
#include "engine/audio/openal/openal_backend.hpp"
#include "engine/log/log.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/scene_object.hpp"

namespace Mirrowen::Engine {

MW_REGISTER(AudioListener, Behaviour) {}

namespace {

struct OutputChoice {
    AudioOutput output = AudioOutput::Device;
    std::string device;
};
OutputChoice& Choice() {
    static OutputChoice choice;
    return choice;
}

AudioSystem* running = nullptr;

// The device being opened ahead, by name, with the reason it did not open.
struct DeviceAhead {
    std::string device;
    std::future<std::pair<std::unique_ptr<AudioBackend>, std::string>> opened;
};
// Holds one pending open at a time. The future comes from std::async, so destroying it before it
// is ready waits for the opening thread to end.
std::optional<DeviceAhead>& Ahead() {
    static std::optional<DeviceAhead> ahead;
    return ahead;
}

constexpr int LoopbackHz = 44100;
constexpr int VoicesAhead = 16;
// How far the device may drift from the game's play position before it is put right, in seconds.
constexpr float DriftLimit = 0.15f;

// Unit vector of v, or straight ahead when v is too short to divide by its length, as for a source
// that sits exactly at the listener.
Vec3 SafeDirection(Vec3 v) {
    const float m = v.Magnitude();
    return m > 1e-5f ? v * (1 / m) : Vec3(0, 0, 1);
}

} // namespace

void AudioSystem::UseOutput(AudioOutput output, std::string deviceName) {
    Choice() = {output, std::move(deviceName)};
}

void AudioSystem::OpenDeviceAhead() {
    const OutputChoice& choice = Choice();
    if (choice.output != AudioOutput::Device || Ahead())
        return;
    // The name is copied into the task, because the choice may be replaced while the thread still
    // runs. It is also kept beside the future, so that the constructor can tell whether this is
    // the device it wants.
    Ahead() = DeviceAhead{choice.device, std::async(std::launch::async, [device = choice.device] {
                              std::string error;
                              std::unique_ptr<AudioBackend> backend = OpenSoundDevice(device, error);
                              return std::pair{std::move(backend), std::move(error)};
                          })};
}

AudioSystem::AudioSystem(World& world) : world_(world) {
    const OutputChoice& choice = Choice();
    std::string error;
    if (choice.output == AudioOutput::Device) {
        // get() waits if the device is still opening and hands over either the backend or the
        // reason for failing. The reset lets a later system open a device of its own.
        if (std::optional<DeviceAhead>& ahead = Ahead(); ahead && ahead->device == choice.device) {
            std::tie(backend_, error) = ahead->opened.get();
            ahead.reset();
        } else {
            backend_ = OpenSoundDevice(choice.device, error);
        }
        if (!backend_)
            LogInfo("Sound is off: {}. The game plays on silently.", error);
    } else if (choice.output == AudioOutput::Loopback) {
        backend_ = OpenLoopbackOutput(LoopbackHz, error);
        if (!backend_)
            LogError("Sound test output unavailable: {}", error);
    }
    // From here on backend_ is never null, which is why the other methods call it unchecked. A
    // device that failed to open leaves output_ at None, not at Device.
    if (backend_) {
        output_ = choice.output;
    } else {
        backend_ = MakeSilentOutput();
        output_ = AudioOutput::None;
    }
    // Voices and room for the sounds of a busy room at once, made before play, so that a new peak of sounds at once
    // seldom makes one or grows these lists.
    entries_.reserve(VoicesAhead * 2);
    idleVoices_.reserve(VoicesAhead * 2);
    for (int n = 0; n < VoicesAhead; ++n)
        if (const int voice = backend_->CreateVoice())
            idleVoices_.push_back(voice);
    phaseToken_ = world_.AddPhaseHandler(FramePhase::Late, [this] { Sync(); });
    running = this;
}

AudioSystem::~AudioSystem() {
    // The handler goes first, since it captures this and must not run on a system that is being
    // taken down.
    world_.RemovePhaseHandler(phaseToken_);
    // Release moves each held voice to the idle list, so the loop after this one destroys those
    // voices too.
    for (Entry& e : entries_) {
        Release(e);
        if (AudioSource* s = e.source.Get())
            s->tracked_ = false;
    }
    for (int voice : idleVoices_)
        backend_->DestroyVoice(voice);
    // A system built later may have taken this place already, and then it stays.
    if (running == this)
        running = nullptr;
}

AudioSystem& AudioSystem::Get() {
    return World::Current().Service<AudioSystem>();
}

AudioSystem* AudioSystem::Find() {
    return running;
}

void AudioSystem::SetVolume(float volume) {
    volume_ = Clamp01(volume);
}

float AudioListener::Volume() {
    return AudioSystem::Get().Volume();
}
void AudioListener::SetVolume(float volume) {
    AudioSystem::Get().SetVolume(volume);
}
void AudioListener::WhenEnabled() {
    AudioSystem::Get().SetListener(this, true);
}
void AudioListener::WhenDisabled() {
    // Find, not Get: a listener disabled while the world ends must not ask for the service again.
    if (AudioSystem* system = AudioSystem::Find())
        system->SetListener(this, false);
}

// The listener enabled last wins. Disabling one that is not current changes nothing; disabling the
// current one leaves none.
void AudioSystem::SetListener(AudioListener* listener, bool enabled) {
    if (enabled)
        listener_ = Ref<AudioListener>(listener);
    else if (listener_ == listener)
        listener_ = {};
}

void AudioSystem::Track(AudioSource& source) {
    if (source.tracked_)
        return;
    // The flag mirrors membership in entries_, so a source has one entry at most and no search is
    // needed here.
    source.tracked_ = true;
    entries_.push_back({Ref<AudioSource>(&source)});
}

void AudioSystem::Forget(AudioSource& source) {
    source.tracked_ = false;
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->source == &source) {
            Release(*it);
            entries_.erase(it);
            return;
        }
}

// Harmless on an entry without a voice. Zeroing the number keeps one voice from entering the idle
// list twice.
void AudioSystem::Release(Entry& e) {
    if (e.voice) {
        backend_->Stop(e.voice);
        idleVoices_.push_back(e.voice);
    }
    e.voice = 0;
}

int AudioSystem::TakeVoice() {
    if (idleVoices_.empty())
        return backend_->CreateVoice();
    const int voice = idleVoices_.back();
    idleVoices_.pop_back();
    return voice;
}

int AudioSystem::VoiceCount() const {
    int n = 0;
    for (const Entry& e : entries_)
        n += e.voice != 0;
    return n;
}

VoiceSettings AudioSystem::SettingsFor(const AudioSource& s) const {
    Vec3 ears;
    Quat facing;
    if (const AudioListener* l = listener_.Get()) {
        ears = l->GetTransform().Position();
        facing = l->GetTransform().Rotation();
    }
    // The offset is turned into the listener's own frame, so the direction follows the head as it
    // turns.
    const Vec3 offset = facing.Inverse() * (s.GetTransform().Position() - ears);
    const float distance = offset.Magnitude();
    const float blend = Clamp01(s.spatialBlend_);

    float gain = s.mute_ ? 0.f : Clamp01(s.volume_);
    if (const AudioMixerGroup* group = s.outputAudioMixerGroup_.Get())
        gain *= group->EffectiveVolume();
    // A blend of 0 ignores distance and 1 applies it in full. With source volume 0.5, attenuation
    // 0.4, blend 0.5, system volume 1 and no group, the factor is 0.7 and the gain 0.35.
    gain *= volume_ * LerpUnclamped(1, s.Attenuation(distance), blend);
    if (s.pitch_ <= 0)
        gain = 0; // the position holds, so nothing is heard

    // The flat part is panned; the placed part comes from where the source is, narrowed by its spread.
    const float pan = Clamp(s.panStereo_, -1.f, 1.f) * 1.5707964f;
    // Pan is an angle of up to a quarter turn: -1 gives (-1, 0, 0), 0 gives (0, 0, 1) and 1 gives
    // (1, 0, 0).
    const Vec3 flat(std::sin(pan), 0, std::cos(pan));
    Vec3 placed = SafeDirection(offset);
    // A spread of 0 keeps the side, 180 brings the sound to the middle, and 360 swaps left and
    // right.
    placed.x *= 1 - Clamp(s.spread_, 0.f, 360.f) / 180;
    placed = SafeDirection(placed);
    return {gain, Clamp(s.pitch_, -3.f, 3.f), s.loop_, SafeDirection(flat * (1 - blend) + placed * blend)};
}

void AudioSystem::Sync() {
    if (world_.IsPaused() != paused_) {
        paused_ = world_.IsPaused();
        backend_->SetPaused(paused_);
    }
    const double now = Now().unscaledTime;
    // Entries that stay are moved down over those that left. Since kept never passes i, no
    // unvisited entry is overwritten: if the second of three ends, the third lands in slot 1 and
    // the resize keeps two.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        AudioSource* s = e.source.Get();
        if (s && s->playing_ && s->Ended())
            s->Stop();
        if (!s || !s->playing_) {
            Release(e);
            if (s)
                s->tracked_ = false;
            continue;
        }
        AudioClip& clip = *s->clip_;
        if (!e.voice)
            e.voice = TakeVoice();
        const VoiceSettings settings = SettingsFor(*s);
        // A play set to begin later holds its voice in silence. The entry's generation is left
        // old, so the first pass at or after startedAt_ takes the Start branch.
        const bool waiting = !s->paused_ && now < s->startedAt_;
        if (waiting) {
            if (e.generation != s->generation_)
                backend_->Stop(e.voice);
        } else if (e.generation != s->generation_ || e.clip != clip.Id() || e.clipVersion != clip.Version()) {
            // Starting at the source's own time lets a late start or a swapped clip join in the
            // middle. Start leaves the voice playing, hence the false flag; the pause check
            // further down then pauses it again if the source is paused.
            backend_->Start(e.voice, clip, s->Time(), settings);
            e.generation = s->generation_;
            e.clip = clip.Id();
            e.clipVersion = clip.Version();
            e.paused = false;
        } else {
            backend_->Update(e.voice, settings);
            const float at = s->Time();
            // Only a device runs on a clock of its own. With the game at 2.0 s, a device at 1.8 s
            // is restarted and one at 1.9 s is left alone. The last 0.3 s are exempt: a loop that
            // wrapped a little early reads near 0 and would look far adrift.
            if (output_ == AudioOutput::Device && !s->paused_ && at < clip.Length() - 2 * DriftLimit &&
                std::abs(backend_->Offset(e.voice) - at) > DriftLimit)
                backend_->Start(e.voice, clip, at, settings);
        }
        if (!waiting && e.paused != s->paused_) {
            backend_->SetVoicePaused(e.voice, s->paused_);
            e.paused = s->paused_;
        }
        entries_[kept++] = std::move(entries_[i]);
    }
    entries_.resize(kept);
    backend_->Collect();
}

std::vector<float> AudioSystem::RenderLoopback(int frames) {
    // Two floats a frame, so 100 frames give 200 values; a negative count is taken as 0.
    std::vector<float> out(static_cast<std::size_t>(std::max(frames, 0)) * 2, 0.f);
    if (output_ != AudioOutput::Loopback || !backend_->Render(out))
        out.clear();
    return out;
}

} // namespace Mirrowen::Engine
