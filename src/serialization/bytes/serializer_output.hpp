// The buffered little-endian writer under every serializer. Bytes collect in its own buffer and reach the stream
// when the buffer is full or on Flush; a size field reserved before a block is patched once the block is written,
// in the buffer or, if it was flushed already, by seeking back. One writer is kept and re-pointed at each file.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "storage/stream.hpp"

namespace Mirrowen::TaggedSerialization {

static_assert(std::endian::native == std::endian::little, "the byte layer copies values as little-endian");

using FileInterface::Stream;

// The stream position just after a reserved 4-byte field.
struct SizeTracker {
    std::int64_t position;
};
struct LateWrite {
    std::int64_t position;
};

class SerializerOutput {
public:
    explicit SerializerOutput(std::int32_t capacity, Stream* stream = nullptr);

    // Attaches or replaces the stream; pending bytes stay and go to the new stream.
    void SetStream(Stream* stream);
    Stream* GetStream() const { return stream_; }
    std::span<const std::uint8_t> Buffer() const { return buffer_; }
    // Where the next byte will land: the stream's position plus the pending bytes.
    std::int64_t StreamPosition() const { return streamPosition_ + position_; }

    void WriteByte(std::uint8_t value) { WriteFixed(value); }
    void WriteInt16(std::int16_t value) { WriteFixed(value); }
    void WriteUInt16(std::uint16_t value) { WriteFixed(value); }
    void WriteInt(std::int32_t value) { WriteFixed(value); }
    void WriteUInt(std::uint32_t value) { WriteFixed(value); }
    void WriteInt64(std::int64_t value) { WriteFixed(value); }
    void WriteUInt64(std::uint64_t value) { WriteFixed(value); }
    void WriteFloat(float value) { WriteFixed(value); }
    void WriteDouble(double value) { WriteFixed(value); }
    void Write7BitEncodedInt(std::int32_t value);
    // A present string: varint(units + 1) and the UTF-16 units.
    void WriteString(std::u16string_view units);
    // A present string held as UTF-8, stored as UTF-16.
    void WriteString(std::string_view utf8);
    // The absent string: the single byte 00.
    void WriteAbsentString() { WriteByte(0); }
    // The absent object, array or list: FF FF FF FF.
    void WriteNull() { WriteInt(-1); }
    void WriteBytes(std::span<const std::uint8_t> bytes);

    // For callers that made room with EnsureNext first. Writing beyond that room is a programming error.
    void WriteByteUnchecked(std::uint8_t value) { PutUnchecked(value); }
    void WriteIntUnchecked(std::int32_t value) { PutUnchecked(value); }
    void WriteFloatUnchecked(float value) { PutUnchecked(value); }
    void Write7BitEncodedIntUnchecked(std::int32_t value);
    void WriteBytesUnchecked(std::span<const std::uint8_t> bytes);
    void WriteBoolsUnchecked(std::span<const bool> values);

    // Guarantees room for count more bytes in the buffer, flushing or growing it.
    void EnsureNext(std::int32_t count);
    // Makes room for count bytes and hands out where they go, already counted as written: the caller fills all of
    // them before the next write.
    std::uint8_t* Claim(std::int32_t count) {
        if (static_cast<std::size_t>(position_) + static_cast<std::size_t>(count) > buffer_.size())
            EnsureNext(count);
        std::uint8_t* at = buffer_.data() + position_;
        position_ += count;
        return at;
    }
    // Writes the pending bytes to the stream; does not flush the stream itself.
    void Flush();
    // Drops the pending bytes.
    void Clear() { position_ = 0; }

    SizeTracker BeginSizeTrack();
    void WriteSizeTrack(SizeTracker tracker);
    LateWrite BeginLateWriteInt();
    void EndLateWriteInt(LateWrite at, std::int32_t value);

private:
    template <class T>
    void WriteFixed(T value) {
        if (static_cast<std::size_t>(position_) + sizeof(T) > buffer_.size())
            EnsureNext(sizeof(T));
        std::memcpy(buffer_.data() + position_, &value, sizeof(T));
        position_ += static_cast<std::int32_t>(sizeof(T));
    }
    template <class T>
    void PutUnchecked(T value) {
        RequireRoom(sizeof(T));
        std::memcpy(buffer_.data() + position_, &value, sizeof(T));
        position_ += static_cast<std::int32_t>(sizeof(T));
    }
    void RequireRoom(std::size_t count) const {
        if (static_cast<std::size_t>(position_) + count > buffer_.size())
            throw std::logic_error("Unchecked write without room made first");
    }
    void Patch(std::int64_t fieldEnd, std::int32_t value);

    Stream* stream_ = nullptr;
    std::vector<std::uint8_t> buffer_;
    std::int32_t position_ = 0;
    std::int64_t streamPosition_ = 0; // the stream's own position, followed here to spare calls
};

} // namespace Mirrowen::TaggedSerialization
