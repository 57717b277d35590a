// Copies between a block of bytes and a stream through one reusable buffer, without allocating: pixel data is moved
// through the serializer's own buffer this way.
#pragma once

#include <cstdint>
#include <span>

#include "storage/stream.hpp"

namespace Mirrowen::SerializerContainers {

struct NativeArrayExtensions {
    // Writes the whole block to the stream in pieces of at most the buffer's length.
    static void CopyTo(std::span<const std::uint8_t> array, FileInterface::Stream& stream,
                       std::span<std::uint8_t> buffer);
    // Fills the whole block from the stream; a stream that ends first is damaged data.
    static void CopyFrom(std::span<std::uint8_t> array, FileInterface::Stream& stream, std::span<std::uint8_t> buffer);
};
// Raw memory is a span here too.
using UnsafeArrayExtensions = NativeArrayExtensions;

} // namespace Mirrowen::SerializerContainers
