/*
 * Collects bytes in buffer_ up to position_ and hands them to the stream in Flush. Checked writes
 * make their room through EnsureNext, while the unchecked ones throw if the caller has not done
 * so. streamPosition_ + position_ is the absolute position of the next byte, and a flush leaves
 * that sum unchanged, so the positions kept in SizeTracker and LateWrite stay valid across
 * flushes. Fields reserved with them are filled in by Patch, and the last pending bytes need a
 * final Flush.
 */
#include "serialization/bytes/serializer_output.hpp"

#include <algorithm>
#include <limits>

#include "serialization/bytes/utf16.hpp"

namespace Mirrowen::TaggedSerialization {

SerializerOutput::SerializerOutput(std::int32_t capacity, Stream* stream)
    : buffer_(static_cast<std::size_t>(std::max<std::int32_t>(capacity, 1))) {
    SetStream(stream);
}

// Open SizeTracker and LateWrite values are positions in the old stream, so close them before
// switching.
void SerializerOutput::SetStream(Stream* stream) {
    stream_ = stream;
    streamPosition_ = stream ? stream->Position() : 0;
}

void SerializerOutput::EnsureNext(std::int32_t count) {
    if (count < 0)
        throw std::invalid_argument("count");
    if (static_cast<std::size_t>(position_) + static_cast<std::size_t>(count) <= buffer_.size())
        return;
    Flush();
    // assign wipes the buffer, which is allowed only because Flush has just emptied it. A request
    // for 300 bytes with a 256-byte buffer makes it 600.
    if (buffer_.size() < static_cast<std::size_t>(count))
        buffer_.assign(2 * static_cast<std::size_t>(count), 0);
}

void SerializerOutput::Flush() {
    if (position_ == 0)
        return;
    if (!stream_)
        throw std::logic_error("The writer has no stream to flush to");
    stream_->Write(std::span<const std::uint8_t>(buffer_.data(), static_cast<std::size_t>(position_)));
    // Counted only after Write returns, so the bytes stay pending if it throws.
    streamPosition_ += position_;
    position_ = 0;
}

void SerializerOutput::Write7BitEncodedInt(std::int32_t value) {
    // Unsigned, so that the shift brings in zeros and the loop ends for negative values too; -1
    // takes five bytes.
    auto rest = static_cast<std::uint32_t>(value);
    while (rest >= 0x80) {
        // The cast keeps the low eight bits, with the top one marking that more follows: 300 is
        // written as AC 02.
        WriteByte(static_cast<std::uint8_t>(rest | 0x80));
        rest >>= 7;
    }
    WriteByte(static_cast<std::uint8_t>(rest));
}

// The caller must have made room for as many as five bytes.
void SerializerOutput::Write7BitEncodedIntUnchecked(std::int32_t value) {
    auto rest = static_cast<std::uint32_t>(value);
    while (rest >= 0x80) {
        WriteByteUnchecked(static_cast<std::uint8_t>(rest | 0x80));
        rest >>= 7;
    }
    WriteByteUnchecked(static_cast<std::uint8_t>(rest));
}

namespace {

// Two bytes per unit plus five for the longest length prefix. The limit is exact: 1073741821 units
// need 2147483647 bytes, the largest int32.
std::int32_t StringRoom(std::size_t units) {
    if (units > (static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) - 5) / 2)
        throw std::length_error("String too long to store");
    return static_cast<std::int32_t>(2 * units + 5);
}

} // namespace

void SerializerOutput::WriteString(std::u16string_view units) {
    EnsureNext(StringRoom(units.size()));
    // The count is stored plus one, which leaves 0 for the absent string; an empty string is the
    // single byte 01.
    Write7BitEncodedIntUnchecked(static_cast<std::int32_t>(units.size() + 1));
    std::memcpy(buffer_.data() + position_, units.data(), 2 * units.size());
    position_ += static_cast<std::int32_t>(2 * units.size());
}

void SerializerOutput::WriteString(std::string_view utf8) {
    // Most text is ASCII, one unit per byte: widened in a loop the compiler vectorises.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    std::uint8_t high = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i)
        high |= bytes[i];
    // The combined bits stay below 0x80 only if no byte has its top bit set. "Hi" is then stored
    // as 03 48 00 69 00.
    if (high < 0x80) {
        EnsureNext(StringRoom(utf8.size()));
        Write7BitEncodedIntUnchecked(static_cast<std::int32_t>(utf8.size() + 1));
        std::uint8_t* to = buffer_.data() + position_;
        for (std::size_t i = 0; i < utf8.size(); ++i) {
            to[2 * i] = bytes[i];
            to[2 * i + 1] = 0;
        }
        position_ += static_cast<std::int32_t>(2 * utf8.size());
        return;
    }
    // The count goes before the units, so the text is decoded twice: once to count and once to
    // write. Both passes must use the same decoder, or the prefix would not match what follows.
    std::size_t units = 0;
    ForEachUtf16Unit(utf8, [&](char16_t) { ++units; });
    EnsureNext(StringRoom(units));
    Write7BitEncodedIntUnchecked(static_cast<std::int32_t>(units + 1));
    ForEachUtf16Unit(utf8, [&](char16_t u) { PutUnchecked(static_cast<std::uint16_t>(u)); });
}

// No length is stored with the bytes; the caller must write one if the reader needs it.
void SerializerOutput::WriteBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("Byte block too long to store");
    EnsureNext(static_cast<std::int32_t>(bytes.size()));
    WriteBytesUnchecked(bytes);
}

void SerializerOutput::WriteBytesUnchecked(std::span<const std::uint8_t> bytes) {
    RequireRoom(bytes.size());
    if (!bytes.empty())
        std::memcpy(buffer_.data() + position_, bytes.data(), bytes.size());
    position_ += static_cast<std::int32_t>(bytes.size());
}

void SerializerOutput::WriteBoolsUnchecked(std::span<const bool> values) {
    RequireRoom(values.size());
    for (const bool v : values)
        buffer_[static_cast<std::size_t>(position_++)] = v ? 1 : 0;
}

SizeTracker SerializerOutput::BeginSizeTrack() {
    EnsureNext(4);
    // Until it is patched, the field holds whatever the buffer held before, so each tracker must
    // reach WriteSizeTrack.
    position_ += 4;
    return SizeTracker{StreamPosition()};
}

void SerializerOutput::WriteSizeTrack(SizeTracker tracker) {
    // The tracker stands just after the field, so the field itself is not counted: with a tracker
    // at 104 and the next byte at 124, the size is 20.
    const std::int64_t size = StreamPosition() - tracker.position;
    if (size > std::numeric_limits<std::int32_t>::max())
        throw std::length_error("Block too long to store");
    Patch(tracker.position, static_cast<std::int32_t>(size));
}

LateWrite SerializerOutput::BeginLateWriteInt() {
    EnsureNext(4);
    position_ += 4;
    return LateWrite{StreamPosition()};
}

void SerializerOutput::EndLateWriteInt(LateWrite at, std::int32_t value) {
    Patch(at.position, value);
}

void SerializerOutput::Patch(std::int64_t fieldEnd, std::int32_t value) {
    // A reserved field is never split: EnsureNext keeps its four bytes in one buffer and Flush
    // writes all that is pending. It is therefore either wholly in the stream or wholly in the
    // buffer.
    if (streamPosition_ >= fieldEnd) {
        // The field reached the stream with an earlier flush: seek back, patch, and return.
        std::uint8_t bytes[4];
        std::memcpy(bytes, &value, 4);
        stream_->Seek(fieldEnd - 4, FileInterface::SeekOrigin::Begin);
        stream_->Write(bytes);
        // Without this return, the next Flush would write its bytes over those following the
        // field.
        stream_->Seek(streamPosition_, FileInterface::SeekOrigin::Begin);
    } else {
        // With streamPosition_ at 1000 and fieldEnd at 1016, the field starts at buffer index 12.
        std::memcpy(buffer_.data() + (fieldEnd - streamPosition_ - 4), &value, 4);
    }
}

} // namespace Mirrowen::TaggedSerialization
