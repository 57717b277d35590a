/*
 * Makes sound clips from samples in memory or from files read with libsndfile, and lets the
 * samples be dropped and read back. A load by asset name searches the content folder and passes
 * the file it finds to AudioClip::Load. Load first tries a store of sounds decoded ahead, which a
 * mutex guards and which gives each entry out once; otherwise it decodes on the spot.
 * DecodeSoundAhead fills that store, so it only helps when it finishes before the load of the same
 * name. Reloading, unloading and writing samples each raise the clip's version.
 */
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/sound_ahead.hpp"

#include <sndfile.h>

#include <map>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "engine/scene/assets.hpp"

namespace Mirrowen::Engine {

MW_REGISTER(AudioClip, Object) {}

namespace {

// Closes the handle on every way out of Decode, including the early failures. It must not be
// copied, or the same handle would be closed twice.
struct SoundFile {
    SNDFILE* file = nullptr;
    SF_INFO info{};
    ~SoundFile() {
        if (file)
            sf_close(file);
    }
};

// Reads the whole file; on failure says why in `error`.
bool Decode(const std::filesystem::path& path, std::vector<float>& samples, SF_INFO& info, std::string& error) {
    SoundFile f;
    f.file = sf_open(path.c_str(), SFM_READ, &f.info);
    if (!f.file) {
        // There is no handle to ask after a failed open, so the library's general error is read
        // with null.
        error = sf_strerror(nullptr);
        return false;
    }
    // Refusing empty sounds here lets Load rely on Create accepting whatever was decoded.
    if (f.info.channels <= 0 || f.info.samplerate <= 0 || f.info.frames <= 0) {
        error = "no samples";
        return false;
    }
    samples.assign(static_cast<std::size_t>(f.info.frames) * static_cast<std::size_t>(f.info.channels), 0.f);
    // This call counts frames, not floats: 100 stereo frames fill 200 floats and return 100.
    const sf_count_t read = sf_readf_float(f.file, samples.data(), f.info.frames);
    if (read != f.info.frames) {
        error = fmt::format("{} of {} frames readable", read, f.info.frames);
        return false;
    }
    info = f.info;
    return true;
}

// A file's size and time of writing, to tell that it did not change since it was decoded ahead.
struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written{};
    bool operator==(const FileStamp&) const = default;
};
// Empty when either the size or the time can't be read, so a missing file never equals a stored
// stamp.
std::optional<FileStamp> StampOf(const std::filesystem::path& path) {
    std::error_code ec;
    FileStamp stamp{std::filesystem::file_size(path, ec), {}};
    if (ec)
        return std::nullopt;
    stamp.written = std::filesystem::last_write_time(path, ec);
    if (ec)
        return std::nullopt;
    return stamp;
}

// Sounds decoded ahead, by path, until a load takes them.
struct Decoded {
    FileStamp stamp;
    std::vector<float> samples;
    SF_INFO info{};
};
struct DecodedAhead {
    std::mutex mutex;
    // The key is the path as spelled, so both sides must build it the same way; another spelling
    // of the same file is simply not found.
    std::map<std::string, Decoded, std::less<>> sounds;
};
DecodedAhead& Ahead() {
    static DecodedAhead ahead;
    return ahead;
}

// The lock is held for the lookup and for the insertion but not for the decoding, so a long file
// doesn't block a load on another thread.
void DecodeFileAhead(const std::filesystem::path& file) {
    DecodedAhead& ahead = Ahead();
    {
        std::lock_guard lock(ahead.mutex);
        if (ahead.sounds.contains(file.native()))
            return;
    }
    // Taken before decoding and compared again after it, so a file rewritten in the meantime is
    // dropped instead of stored with mixed contents.
    const std::optional<FileStamp> stamp = StampOf(file);
    Decoded decoded;
    std::string error;
    // A file that does not decode is left for its load to report.
    if (!stamp || !Decode(file, decoded.samples, decoded.info, error) || StampOf(file) != stamp)
        return;
    decoded.stamp = *stamp;
    std::lock_guard lock(ahead.mutex);
    // Two threads may have decoded the same file; the first entry stays and the second is
    // discarded.
    ahead.sounds.try_emplace(file.native(), std::move(decoded));
}

// The samples decoded ahead of this file, when it has not changed since.
bool TakeDecodedAhead(const std::filesystem::path& file, std::vector<float>& samples, SF_INFO& info) {
    Decoded decoded;
    {
        DecodedAhead& ahead = Ahead();
        std::lock_guard lock(ahead.mutex);
        if (ahead.sounds.empty())
            return false;
        const auto it = ahead.sounds.find(file.native());
        if (it == ahead.sounds.end())
            return false;
        // The entry leaves the store even if its stamp turns out to be stale below. A second load
        // of the same file therefore decodes it from disk.
        decoded = std::move(it->second);
        ahead.sounds.erase(it);
    }
    if (StampOf(file) != decoded.stamp)
        return false;
    samples = std::move(decoded.samples);
    info = decoded.info;
    return true;
}
} // namespace

void DecodeSoundAhead(const std::filesystem::path& content, std::string_view name) {
    // Where LoadClipAsset looks, in the same order.
    std::error_code ec;
    // The first match wins: with both hum.wav and hum.ogg present, only the WAV is decoded. If
    // this order differed from the loader's, the samples would wait under a path that no load by
    // name asks for.
    for (const char* extension : {".wav", ".ogg", ".flac"}) {
        const auto file = content / (std::string(name) + extension);
        if (std::filesystem::is_regular_file(file, ec))
            return DecodeFileAhead(file);
    }
    if (std::filesystem::is_regular_file(content / (std::string(name) + ".recipe"), ec)) {
        const auto made = AudioClip::MadeContentFolder() / (std::string(name) + ".wav");
        if (std::filesystem::is_regular_file(made, ec))
            DecodeFileAhead(made);
    }
}

// Frees the samples that no load has taken. A decode still running on another thread can add its
// sound after this returns.
void ForgetDecodedAhead() {
    DecodedAhead& ahead = Ahead();
    std::lock_guard lock(ahead.mutex);
    ahead.sounds.clear();
}

namespace {
// A scene's `sounds/hum`: a sound file in the content folder, or the one the build made from `sounds/hum.recipe`.
Object* LoadClipAsset(const TypeInfo&, const std::filesystem::path& content, std::string_view name,
                      std::string& error) {
    std::error_code ec;
    // The extension is appended, not replaced, so a name with a dot such as step.01 becomes
    // step.01.wav. A damaged file ends the search with an error; the next extension is not tried
    // in its place.
    for (const char* extension : {".wav", ".ogg", ".flac"}) {
        const auto file = content / (std::string(name) + extension);
        if (std::filesystem::is_regular_file(file, ec)) {
            AudioClip* clip = AudioClip::Load(file);
            if (!clip)
                error = "the sound " + file.string() + " is damaged";
            return clip;
        }
    }
    // Reached only when no sound file has this name, so a file in the content folder takes
    // precedence over a recipe.
    if (std::filesystem::is_regular_file(content / (std::string(name) + ".recipe"), ec)) {
        const auto made = AudioClip::MadeContentFolder() / (std::string(name) + ".wav");
        if (std::filesystem::is_regular_file(made, ec)) {
            AudioClip* clip = AudioClip::Load(made);
            if (!clip)
                error = "the sound " + made.string() + " is damaged";
            return clip;
        }
        error = "the recipe " + std::string(name) + ".recipe has not been made into " + made.string() +
                ": build the project";
        return nullptr;
    }
    error = "no sound " + std::string(name) + " (.wav, .ogg, .flac or .recipe)";
    return nullptr;
}
const AssetLoaderRegistration clipLoader{typeid(AudioClip), &LoadClipAsset};

} // namespace

// Goes two levels up from the running program: /game/bin/play gives /game/content. If the link
// can't be read, the result is relative to the working directory.
std::filesystem::path AudioClip::MadeContentFolder() {
    std::error_code ec;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("content") : program.parent_path().parent_path() / "content";
}

AudioClip* AudioClip::Create(std::string name, int frames, int channels, int frequency) {
    // Checked before the sizes are cast, since a negative count would turn into a huge unsigned
    // one.
    if (frames <= 0 || channels <= 0 || frequency <= 0) {
        LogError("A sound clip needs positive sizes: {} frames, {} channels, {} Hz", frames, channels, frequency);
        return nullptr;
    }
    return Create(std::move(name), std::vector<float>(static_cast<std::size_t>(frames) * channels, 0.f), channels,
                  frequency);
}

AudioClip* AudioClip::Create(std::string name, std::vector<float> samples, int channels, int frequency) {
    if (channels <= 0 || frequency <= 0 || samples.size() < static_cast<std::size_t>(channels)) {
        LogError("A sound clip needs samples, channels and a frequency: {} samples, {} channels, {} Hz", samples.size(),
                 channels, frequency);
        return nullptr;
    }
    auto* clip = new AudioClip();
    clip->SetName(std::move(name));
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    // Whole frames only: 7 samples in 2 channels give 3 frames, and the resize below drops the
    // seventh sample. GetData and SetData rely on the sample count being exactly frames times
    // channels.
    clip->frames_ = static_cast<int>(samples.size() / static_cast<std::size_t>(channels));
    samples.resize(static_cast<std::size_t>(clip->frames_) * channels);
    clip->samples_ = std::move(samples);
    clip->loaded_ = true;
    return clip;
}

AudioClip* AudioClip::Load(const std::filesystem::path& file) {
    std::vector<float> samples;
    SF_INFO info{};
    std::string error;
    if (!TakeDecodedAhead(file, samples, info) && !Decode(file, samples, info, error)) {
        LogError("Damaged or missing sound {}: {}", file.string(), error);
        return nullptr;
    }
    // Create can't return null here, because Decode has already refused sounds without frames,
    // channels or a rate.
    AudioClip* clip = Create(file.stem().string(), std::move(samples), info.channels, info.samplerate);
    // Remembered so that LoadData can read the samples back after an unload.
    clip->file_ = file;
    return clip;
}

bool AudioClip::LoadData() {
    if (loaded_)
        return true;
    if (file_.empty()) {
        samples_.assign(static_cast<std::size_t>(frames_) * channels_, 0.f);
    } else {
        SF_INFO info{};
        std::string error;
        // On failure the clip stays unloaded and its version does not change.
        if (!Decode(file_, samples_, info, error)) {
            LogError("Damaged or missing sound {}: {}", file_.string(), error);
            return false;
        }
        // The file may have changed since the first load, so the sizes are taken from it again.
        channels_ = info.channels;
        frequency_ = info.samplerate;
        frames_ = static_cast<int>(info.frames);
    }
    loaded_ = true;
    ++version_;
    return true;
}

void AudioClip::UnloadData() {
    // Clearing alone would keep the memory reserved; the shrink asks for it to be released.
    samples_.clear();
    samples_.shrink_to_fit();
    loaded_ = false;
    ++version_;
}

bool AudioClip::GetData(std::span<float> out, int offset) const {
    if (!loaded_ || offset < 0 || offset >= frames_)
        return false;
    const std::size_t total = samples_.size();
    // From a frame to a sample index: in a stereo clip of 3 frames, offset 2 starts at sample 4,
    // and four samples are read from 4, 5, 0 and 1. The range check above also guarantees that the
    // total is not zero.
    std::size_t at = static_cast<std::size_t>(offset) * channels_;
    for (float& s : out) {
        s = samples_[at];
        at = (at + 1) % total;
    }
    return true;
}

// Changes only the samples in memory: unloading and reloading a clip that has a file brings the
// file's samples back. Input longer than the clip wraps and overwrites what it wrote first.
bool AudioClip::SetData(std::span<const float> in, int offset) {
    if (!loaded_ || offset < 0 || offset >= frames_)
        return false;
    const std::size_t total = samples_.size();
    std::size_t at = static_cast<std::size_t>(offset) * channels_;
    for (float s : in) {
        samples_[at] = s;
        at = (at + 1) % total;
    }
    ++version_;
    return true;
}

} // namespace Mirrowen::Engine
