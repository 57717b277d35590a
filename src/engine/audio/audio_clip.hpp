// Sound data: float samples, interleaved by channel, at a frequency in Hz. A clip is an asset: it belongs to no scene
// and lives until it is destroyed or the world ends. Its length is exact, so game code uses it as a timer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/object/object.hpp"

namespace Mirrowen::Engine {

class AudioClip final : public Object {
public:
    AudioClip() = default;

    // A silent clip of `frames` samples per channel; null with an error logged when a size is not positive.
    static AudioClip* Create(std::string name, int frames, int channels, int frequency);
    // A clip holding these interleaved samples; the frame count is samples.size() / channels.
    static AudioClip* Create(std::string name, std::vector<float> samples, int channels, int frequency);
    // Decodes a WAV, OGG or FLAC file. A missing or damaged file logs an error naming its path and gives null.
    static AudioClip* Load(const std::filesystem::path& file);
    // Where the build puts the sounds it makes from recipes: the `content` folder beside the programs' `bin`.
    static std::filesystem::path MadeContentFolder();

    int Frames() const { return frames_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    // Seconds; known while the samples are unloaded too.
    float Length() const { return frequency_ > 0 ? static_cast<float>(frames_) / static_cast<float>(frequency_) : 0; }

    // Unloading frees the samples and keeps the sizes; loading reads them back from the clip's file. A clip made in
    // code has no file: unloading it loses its samples for good, and loading it again gives silence.
    bool IsLoaded() const { return loaded_; }
    bool LoadData();
    void UnloadData();
    const std::filesystem::path& File() const { return file_; }

    // Copies interleaved samples from frame `offset` on, wrapping around the end as a looping clip would. False, with
    // nothing copied, when the samples are unloaded or the offset is out of range.
    bool GetData(std::span<float> out, int offset) const;
    // Writes interleaved samples from frame `offset` on, wrapping around the end. False when unloaded or out of range.
    bool SetData(std::span<const float> in, int offset);
    std::span<const float> Samples() const { return samples_; }

    // Grows with every change of the samples, so that a device copy is refreshed.
    std::uint32_t Version() const { return version_; }

private:
    std::vector<float> samples_;
    std::filesystem::path file_;
    int frames_ = 0, channels_ = 0, frequency_ = 0;
    std::uint32_t version_ = 1;
    bool loaded_ = false;
};

} // namespace Mirrowen::Engine
