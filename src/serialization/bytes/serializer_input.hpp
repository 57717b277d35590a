// The buffered little-endian reader, mirror of SerializerOutput. It fills its buffer from the stream in large reads
// and serves values from it. Every byte may be damaged or hostile: any read that the remaining stream cannot
// complete raises DamagedDataError, and no buffer is grown on the word of a stored length that the stream cannot
// back. One reader is kept and re-pointed at each file.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "serialization/bytes/damaged_data_error.hpp"
#include "storage/stream.hpp"

namespace Mirrowen::TaggedSerialization {

using FileInterface::Stream;

// The stream position at which a size-prefixed block ends.
struct EndObject {
    std::int64_t position = 0;
};

class SerializerInput {
public:
    explicit SerializerInput(std::int32_t capacity, Stream* stream = nullptr);

    // Attaches a stream (or none) and forgets what was read ahead.
    void SetStream(Stream* stream);
    // Attaches a stream and reads all of it ahead when it is no longer than maxBytes, so that a reader that jumps
    // about in it (a tree, whose objects are found by offset) reads it once instead of at every jump.
    void SetStreamWhole(Stream* stream, std::int64_t maxBytes);
    Stream* GetStream() const { return stream_; }
    std::span<const std::uint8_t> Buffer() const { return buffer_; }
    std::int32_t PositionInBuffer() const { return position_; }
    // The position of the next unread byte; bytes read ahead are not counted.
    std::int64_t StreamPosition() const;

    std::uint8_t ReadByte() { return ReadFixed<std::uint8_t>(); }
    std::int16_t ReadInt16() { return ReadFixed<std::int16_t>(); }
    std::uint16_t ReadUInt16() { return ReadFixed<std::uint16_t>(); }
    std::int32_t ReadInt() { return ReadFixed<std::int32_t>(); }
    std::uint32_t ReadUInt() { return ReadFixed<std::uint32_t>(); }
    std::int64_t ReadInt64() { return ReadFixed<std::int64_t>(); }
    std::uint64_t ReadUInt64() { return ReadFixed<std::uint64_t>(); }
    float ReadFloat() { return ReadFixed<float>(); }
    double ReadDouble() { return ReadFixed<double>(); }
    std::int32_t Read7BitEncodedInt();
    // The stored UTF-16 units as they stand; none for an absent string.
    std::optional<std::u16string> ReadStringUtf16();
    // The same string as UTF-8; lone surrogates become U+FFFD.
    std::optional<std::string> ReadString();
    // Reads a present string into text, reusing its storage; false (text untouched) for an absent one.
    bool ReadString(std::string& text);
    std::vector<std::uint8_t> ReadBytes(std::int32_t count);
    void ReadBytes(std::span<std::uint8_t> into, std::int32_t count);
    std::vector<bool> ReadBools(std::int32_t count);
    void ReadBools(std::span<bool> into, std::int32_t count);

    // For callers that made the bytes available with EnsureNext first.
    std::uint8_t ReadByteUnchecked() { return TakeUnchecked<std::uint8_t>(); }
    std::int32_t ReadIntUnchecked() { return TakeUnchecked<std::int32_t>(); }
    float ReadFloatUnchecked() { return TakeUnchecked<float>(); }

    // Guarantees that count unread bytes are in the buffer.
    void EnsureNext(std::int32_t count);
    // Makes count bytes available and hands out where they stand, already counted as read; valid until the next
    // read.
    const std::uint8_t* Take(std::int32_t count) {
        if (count < 0 || !Buffered() || position_ + static_cast<std::int64_t>(count) > availBytes_)
            EnsureNext(count);
        const std::uint8_t* at = buffer_.data() + position_;
        position_ += count;
        return at;
    }
    // Passes over count bytes, reading through the buffer.
    void Skip(std::int32_t count);

    // Reads a size field. False for a null block (nothing follows); otherwise end is where the block ends.
    bool BeginReadSize(EndObject& end);
    bool BeginReadSize(EndObject& end, std::int32_t& length);
    // Continues reading at the end of a block, passing over whatever of it was not read. Having read past the end
    // means the block's contents contradict its size: damage.
    void EndObject(EndObject end);
    void SetPosition(std::int64_t position);
    // Gives back the bytes read ahead, so that the stream stands just after the last byte consumed.
    void FinishRead();

    // The unread bytes left in the stream: the limit for any stored length.
    std::int64_t Remaining() const;

private:
    template <class T>
    T ReadFixed() {
        if (!Buffered() || position_ + static_cast<std::int64_t>(sizeof(T)) > availBytes_)
            EnsureNext(sizeof(T));
        T value;
        std::memcpy(&value, buffer_.data() + position_, sizeof(T));
        position_ += static_cast<std::int32_t>(sizeof(T));
        return value;
    }
    // Reads a string's length and makes its units available; -1 for an absent string.
    std::int32_t BeginString();
    template <class T>
    T TakeUnchecked() {
        if (position_ < 0 || position_ + static_cast<std::int64_t>(sizeof(T)) > availBytes_)
            throw std::logic_error("Unchecked read without bytes made available first");
        T value;
        std::memcpy(&value, buffer_.data() + position_, sizeof(T));
        position_ += static_cast<std::int32_t>(sizeof(T));
        return value;
    }
    void Forget() { position_ = availBytes_ = -1; }
    bool Buffered() const { return position_ >= 0; }

    Stream* stream_ = nullptr;
    std::vector<std::uint8_t> buffer_;
    std::int32_t position_ = -1;
    std::int32_t availBytes_ = -1;
    std::int64_t streamPosition_ = 0; // the stream's own position, followed here to spare calls
    std::int64_t streamLength_ = 0;   // taken when the stream is attached
};

} // namespace Mirrowen::TaggedSerialization
