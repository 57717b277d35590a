// The stored form of an audio clip in the asset database:
//
//   name (string), int32 value count n (channels x frames), channels (byte), int32 frequency in Hz,
//   then n int16 samples, interleaved, each the float sample x 32767 truncated toward zero
#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.hpp"
#include "serialization/bytes/serializer_input.hpp"
#include "serialization/bytes/serializer_output.hpp"

namespace Mirrowen::TaggedSerialization {

class AudioClipEncoder {
public:
    // A clip whose samples are in memory or can be loaded from its file.
    static bool CanSerialize(const Engine::AudioClip& clip);
    // Writes the record; false, with a warning and nothing written, when the samples cannot be had. Samples loaded
    // for the copy are unloaded again afterwards.
    static bool Serialize(Engine::AudioClip& clip, SerializerOutput& output);
    // Reads a record of at most `length` bytes; a record whose counts contradict each other or the length is logged
    // and gives none.
    static Engine::AudioClip* Deserialize(SerializerInput& input, std::int64_t length);

    // One stored sample: clamped to -1..1, times 32767, truncated toward zero.
    static std::int16_t ToStored(float sample);
    static float FromStored(std::int16_t stored) { return static_cast<float>(stored) / 32767.0f; }
};

} // namespace Mirrowen::TaggedSerialization
