/*
 * Moves bytes between a memory block and a stream in pieces staged through a buffer that the
 * caller supplies. Both directions advance an offset until it reaches the block's length, so an
 * empty block touches neither stream nor buffer.
 */
#include "serialization/containers/array_stream_copies.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "serialization/bytes/damaged_data_error.hpp"

namespace Mirrowen::SerializerContainers {

void NativeArrayExtensions::CopyTo(std::span<const std::uint8_t> array, FileInterface::Stream& stream,
                                   std::span<std::uint8_t> buffer) {
    // With an empty buffer each piece would be 0 bytes long and done would never advance.
    if (buffer.empty() && !array.empty())
        throw std::invalid_argument("buffer");
    for (std::size_t done = 0; done < array.size();) {
        // A 10-byte block through a 4-byte buffer goes in pieces of 4, 4 and 2.
        const std::size_t piece = std::min(buffer.size(), array.size() - done);
        std::memcpy(buffer.data(), array.data() + done, piece);
        stream.Write(buffer.first(piece));
        done += piece;
    }
}

void NativeArrayExtensions::CopyFrom(std::span<std::uint8_t> array, FileInterface::Stream& stream,
                                     std::span<std::uint8_t> buffer) {
    if (buffer.empty() && !array.empty())
        throw std::invalid_argument("buffer");
    for (std::size_t done = 0; done < array.size();) {
        const std::size_t piece = std::min(buffer.size(), array.size() - done);
        std::size_t got = 0;
        // A read may deliver less than asked, so the piece is gathered first; only a read of 0
        // bytes counts as the end.
        while (got < piece) {
            const std::size_t n = stream.Read(buffer.subspan(got, piece - got));
            if (n == 0)
                throw TaggedSerialization::DamagedDataError(TaggedSerialization::kReadPastStream);
            got += n;
        }
        std::memcpy(array.data() + done, buffer.data(), piece);
        done += piece;
    }
}

} // namespace Mirrowen::SerializerContainers
