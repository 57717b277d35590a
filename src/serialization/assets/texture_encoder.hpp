// The stored form of a texture in the asset database, so that an app that does not ship the picture can rebuild it:
//
//   name (string), width, height (uint16), anisotropy, wrap U, wrap V, wrap W, mip flag, format (bytes),
//   int32 data length L, then L bytes of pixels (RGBA, four bytes a pixel, bottom row first)
//
// Nothing is compressed: the pixels are copied as they stand.
#pragma once

#include <cstdint>

#include "engine/render/texture.hpp"
#include "serialization/bytes/serializer_input.hpp"
#include "serialization/bytes/serializer_output.hpp"

namespace Mirrowen::TaggedSerialization {

class TextureEncoder {
public:
    // Only a texture whose pixels can still be read back is stored.
    static bool CanSerialize(const Engine::Texture& texture);
    // Writes the record through the writer, which is attached to the database file.
    static void Serialize(const Engine::Texture& texture, SerializerOutput& output);
    // Reads a record of at most `length` bytes at the reader's position and gives a new readable texture. A record
    // whose sizes, format or settings contradict each other or the length is logged and gives none.
    static Engine::Texture* Deserialize(SerializerInput& input, std::int64_t length);
};

} // namespace Mirrowen::TaggedSerialization
