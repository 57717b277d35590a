/*
 * Converts clips between float samples in memory and 16-bit samples in the asset database, in
 * short runs through a stack buffer. Writing may load the clip for the duration of the copy.
 * Reading checks the header against the entry's length before it allocates, and damage ends as a
 * logged error and a null result.
 */
#include "serialization/assets/audio_clip_encoder.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log/log.hpp"

namespace Mirrowen::TaggedSerialization {

// The channel count is stored in one byte, hence the limit of 255.
bool AudioClipEncoder::CanSerialize(const Engine::AudioClip& clip) {
    return clip.Channels() > 0 && clip.Channels() <= 255 && clip.Frequency() > 0 &&
           (clip.IsLoaded() || !clip.File().empty());
}

std::int16_t AudioClipEncoder::ToStored(float sample) {
    if (!(sample == sample)) // NaN
        return 0;
    // Examples: 0.5 gives 16383.5 and is stored as 16383, and -1 gives -32767, so -32768 is not
    // produced. A NaN has to be caught before this line, as clamp lets it through and its
    // conversion to an integer is undefined.
    return static_cast<std::int16_t>(std::trunc(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

bool AudioClipEncoder::Serialize(Engine::AudioClip& clip, SerializerOutput& output) {
    const bool wasLoaded = clip.IsLoaded();
    if (!wasLoaded && !clip.LoadData()) {
        Engine::LogWarning("Could not serialize {}", clip.Name());
        return false;
    }
    const std::span<const float> samples = clip.Samples();
    output.WriteString(std::string_view(clip.Name()));
    output.WriteInt(static_cast<std::int32_t>(samples.size()));
    output.WriteByte(static_cast<std::uint8_t>(clip.Channels()));
    output.WriteInt(clip.Frequency());
    // Converted in runs that fit the writer's buffer, so no second copy of the clip is made.
    constexpr std::size_t kRun = 4096;
    std::uint8_t run[kRun * 2];
    for (std::size_t offset = 0; offset < samples.size(); offset += kRun) {
        const std::size_t count = std::min(kRun, samples.size() - offset);
        for (std::size_t i = 0; i < count; ++i) {
            // Made unsigned so that the shift below brings down plain bits: -2 becomes 0xFFFE and
            // is stored as FE FF.
            const auto stored = static_cast<std::uint16_t>(ToStored(samples[offset + i]));
            run[i * 2] = static_cast<std::uint8_t>(stored & 0xFF);
            run[i * 2 + 1] = static_cast<std::uint8_t>(stored >> 8);
        }
        output.WriteBytes(std::span<const std::uint8_t>(run, count * 2));
    }
    if (!wasLoaded)
        clip.UnloadData();
    return true;
}

Engine::AudioClip* AudioClipEncoder::Deserialize(SerializerInput& input, std::int64_t length) {
    const std::int64_t end = input.StreamPosition() + length;
    const auto bad = [&](const char* why) -> Engine::AudioClip* {
        Engine::LogError("Stored audio clip is damaged: {}", why);
        return nullptr;
    };
    try {
        std::string name = input.ReadString().value_or("");
        const std::int32_t count = input.ReadInt();
        const int channels = input.ReadByte();
        const std::int32_t frequency = input.ReadInt();
        if (input.StreamPosition() > end)
            return bad("the header runs past the entry");
        if (channels == 0 || frequency <= 0)
            return bad("no channels or no frequency");
        if (count <= 0 || count % channels != 0)
            return bad("the sample count does not fill whole frames");
        // The sum is made in 64 bits, since twice a large count would overflow an int32. It stands
        // before the vector is made, so a false count cannot ask for memory out of proportion to
        // the entry.
        if (input.StreamPosition() + 2 * static_cast<std::int64_t>(count) > end)
            return bad("the samples run past the entry");

        std::vector<float> samples(static_cast<std::size_t>(count));
        std::uint8_t run[8192];
        for (std::size_t done = 0; done < samples.size();) {
            const std::size_t n = std::min(samples.size() - done, sizeof run / 2);
            input.ReadBytes(std::span(run, n * 2), static_cast<std::int32_t>(n * 2));
            // The two bytes join as an int of 0 to 65535, and the cast restores the sign: FE FF
            // gives 65534 and then -2.
            for (std::size_t i = 0; i < n; ++i)
                samples[done + i] = FromStored(static_cast<std::int16_t>(run[i * 2] | (run[i * 2 + 1] << 8)));
            done += n;
        }
        return Engine::AudioClip::Create(std::move(name), std::move(samples), channels, frequency);
    } catch (const DamagedDataError& e) {
        return bad(e.what());
    }
}

} // namespace Mirrowen::TaggedSerialization
