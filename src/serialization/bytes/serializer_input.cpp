/*
 * Serves typed reads out of buffer_, with EnsureNext as the one place that refills it from the
 * stream. position_ is the next unread index, availBytes_ the end of the valid bytes, and
 * streamPosition_ the stream offset matching that end; both indexes are -1 while nothing is
 * buffered. Strings, byte runs and bools first have their bytes made available, then copy them out
 * and advance position_. Sized blocks are read between BeginReadSize and EndObject, which lands on
 * the block's end however much was consumed. FinishRead must come before anyone else uses the
 * stream, as it usually stands ahead of the reader.
 */
#include "serialization/bytes/serializer_input.hpp"

#include <algorithm>
#include <limits>

#include "serialization/bytes/utf16.hpp"

namespace Mirrowen::TaggedSerialization {

namespace {

[[noreturn]] void ThrowPastEnd() {
    throw DamagedDataError(kReadPastStream);
}

} // namespace

// At least one byte is allocated whatever the capacity: with an empty buffer, Skip would work in
// pieces of zero and never finish.
SerializerInput::SerializerInput(std::int32_t capacity, Stream* stream)
    : buffer_(static_cast<std::size_t>(std::max<std::int32_t>(capacity, 1))) {
    SetStream(stream);
}

// Reading starts wherever the stream stands, not at 0. The length is taken once here, so bytes
// appended to the stream later stay out of reach.
void SerializerInput::SetStream(Stream* stream) {
    stream_ = stream;
    streamPosition_ = stream ? stream->Position() : 0;
    streamLength_ = stream ? stream->Length() : 0;
    Forget();
}

// Nothing is read yet: the larger buffer lets the first EnsureNext load all that is left, after
// which SetPosition can jump back and forth by moving an index. A longer stream is still readable,
// through the buffer as it is.
void SerializerInput::SetStreamWhole(Stream* stream, std::int64_t maxBytes) {
    SetStream(stream);
    const std::int64_t whole = streamLength_ - streamPosition_;
    // Resizing may disregard the old contents because SetStream has already forgotten them.
    if (stream && whole > 0 && whole <= maxBytes && buffer_.size() < static_cast<std::size_t>(whole))
        buffer_.resize(static_cast<std::size_t>(whole));
}

std::int64_t SerializerInput::StreamPosition() const {
    // With the stream at 4096, 1024 bytes buffered and position_ at 24, 1000 bytes are unread and
    // the result is 3096.
    return Buffered() ? streamPosition_ - (availBytes_ - position_) : streamPosition_;
}

std::int64_t SerializerInput::Remaining() const {
    // The clamp matters after a SetPosition beyond the end, where the difference is negative.
    return std::max<std::int64_t>(streamLength_ - StreamPosition(), 0);
}

// Unread bytes are kept and moved to the front, so pointers into the buffer and old values of
// position_ mean nothing after a refill.
void SerializerInput::EnsureNext(std::int32_t count) {
    if (count < 0)
        throw DamagedDataError("Negative count");
    if (Buffered() && position_ + static_cast<std::int64_t>(count) <= availBytes_)
        return;
    // A fill stops short of the buffer's size only when the stream has run out, so a partly filled
    // buffer means that no more will come.
    if (Buffered() && static_cast<std::size_t>(availBytes_) < buffer_.size())
        ThrowPastEnd();
    if (!stream_)
        ThrowPastEnd();

    const std::int32_t unread = Buffered() ? availBytes_ - position_ : 0;
    // A stored length is believed only as far as the stream can back it.
    if (count - unread > streamLength_ - streamPosition_)
        ThrowPastEnd();

    // Growing to twice the request spares repeated growth: a request for 100 bytes with a 64-byte
    // buffer makes it 200.
    if (buffer_.size() < static_cast<std::size_t>(count)) {
        std::vector<std::uint8_t> larger(2 * static_cast<std::size_t>(count));
        if (unread > 0)
            std::memcpy(larger.data(), buffer_.data() + position_, static_cast<std::size_t>(unread));
        buffer_.swap(larger);
    } else if (unread > 0) {
        // The unread tail can overlap its new place at the front, which memcpy does not allow.
        std::memmove(buffer_.data(), buffer_.data() + position_, static_cast<std::size_t>(unread));
    }

    std::size_t filled = static_cast<std::size_t>(unread);
    // Read may deliver less than asked for, so only a result of 0 ends the filling.
    while (filled < buffer_.size()) {
        const std::size_t got = stream_->Read(std::span(buffer_).subspan(filled));
        if (got == 0)
            break;
        filled += got;
        streamPosition_ += static_cast<std::int64_t>(got);
    }
    position_ = 0;
    availBytes_ = static_cast<std::int32_t>(filled);
    if (availBytes_ < count)
        ThrowPastEnd();
}

std::int32_t SerializerInput::Read7BitEncodedInt() {
    // Counts and lengths are mostly below 128: one byte, already in the buffer.
    if (Buffered() && position_ < availBytes_ && buffer_[static_cast<std::size_t>(position_)] < 0x80)
        return buffer_[static_cast<std::size_t>(position_++)];
    std::uint32_t value = 0;
    // Seven bits per byte, lowest first: AC 02 gives 0x2C + (2 << 7) = 300. Five bytes cover 32
    // bits, and a fifth that still has its top bit set is damage.
    for (int shift = 0; shift < 35; shift += 7) {
        const std::uint8_t b = ReadByte();
        value |= static_cast<std::uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0)
            return static_cast<std::int32_t>(value);
    }
    throw DamagedDataError(kBadVarint);
}

std::int32_t SerializerInput::BeginString() {
    // The stored number is the unit count plus one: 0 is absent, 1 is empty, 3 means two units in
    // four bytes. As unsigned, a negative number becomes a huge count and fails the limit below,
    // which also keeps 2 * units within an int32.
    const auto n = static_cast<std::uint32_t>(Read7BitEncodedInt());
    if (n == 0)
        return -1;
    const std::uint32_t units = n - 1;
    if (units > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max() / 2) ||
        2 * static_cast<std::int64_t>(units) > Remaining())
        ThrowPastEnd();
    // position_ stays at the first unit; the caller copies the units and advances it.
    EnsureNext(static_cast<std::int32_t>(2 * units));
    return static_cast<std::int32_t>(units);
}

std::optional<std::u16string> SerializerInput::ReadStringUtf16() {
    const std::int32_t units = BeginString();
    if (units < 0)
        return std::nullopt;
    std::u16string text(static_cast<std::size_t>(units), u'\0');
    std::memcpy(text.data(), buffer_.data() + position_, 2 * static_cast<std::size_t>(units));
    position_ += 2 * units;
    return text;
}

std::optional<std::string> SerializerInput::ReadString() {
    std::string text;
    if (!ReadString(text))
        return std::nullopt;
    return text;
}

bool SerializerInput::ReadString(std::string& text) {
    const std::int32_t units = BeginString();
    if (units < 0)
        return false;
    // This pointer holds until the end of the method because nothing below refills the buffer.
    const std::uint8_t* at = buffer_.data() + position_;
    const auto n = static_cast<std::size_t>(units);
    position_ += 2 * units;
    // Most stored text is ASCII, whose units are its bytes; anything else goes through the full conversion.
    std::uint8_t high = 0;
    // The result stays 0 only if each high byte is 0 and each low byte is below 0x80. U+00E9,
    // stored as E9 00, already sets it to 0x80.
    for (std::size_t i = 0; i < n; ++i)
        high |= static_cast<std::uint8_t>((at[2 * i] & 0x80) | at[2 * i + 1]);
    if (high != 0) {
        std::u16string wide(n, u'\0');
        // Copied rather than viewed in place, since the units may start at an odd address.
        std::memcpy(wide.data(), at, 2 * n);
        text = Utf16ToUtf8(wide);
        return true;
    }
    text.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        text[i] = static_cast<char>(at[2 * i]);
    return true;
}

std::vector<std::uint8_t> SerializerInput::ReadBytes(std::int32_t count) {
    if (count < 0)
        throw DamagedDataError("Negative count");
    // Checked before the vector is allocated, so a damaged count cannot ask for more memory than
    // the stream has bytes.
    if (count > Remaining())
        ThrowPastEnd();
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
    ReadBytes(bytes, count);
    return bytes;
}

void SerializerInput::ReadBytes(std::span<std::uint8_t> into, std::int32_t count) {
    if (count < 0)
        throw DamagedDataError("Negative count");
    // A span that is too small is the caller's mistake, not damaged data, hence the different
    // exception.
    if (static_cast<std::size_t>(count) > into.size())
        throw std::out_of_range("count");
    EnsureNext(count);
    // An empty span may have a null pointer, which memcpy must not be given even for zero bytes.
    if (count > 0)
        std::memcpy(into.data(), buffer_.data() + position_, static_cast<std::size_t>(count));
    position_ += count;
}

// One byte per value, and any nonzero byte counts as true. The values are set one by one because
// std::vector<bool> offers no array to copy into.
std::vector<bool> SerializerInput::ReadBools(std::int32_t count) {
    if (count < 0)
        throw DamagedDataError("Negative count");
    if (count > Remaining())
        ThrowPastEnd();
    EnsureNext(count);
    std::vector<bool> values(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i)
        values[static_cast<std::size_t>(i)] = buffer_[static_cast<std::size_t>(position_ + i)] != 0;
    position_ += count;
    return values;
}

void SerializerInput::ReadBools(std::span<bool> into, std::int32_t count) {
    if (count < 0)
        throw DamagedDataError("Negative count");
    if (static_cast<std::size_t>(count) > into.size())
        throw std::out_of_range("count");
    EnsureNext(count);
    for (std::int32_t i = 0; i < count; ++i)
        into[static_cast<std::size_t>(i)] = buffer_[static_cast<std::size_t>(position_ + i)] != 0;
    position_ += count;
}

void SerializerInput::Skip(std::int32_t count) {
    if (count < 0)
        throw DamagedDataError(kNegativeSkip);
    if (count > Remaining())
        ThrowPastEnd();
    // In pieces no larger than the buffer, so that a long skip does not grow it.
    while (count > 0) {
        // With a 1024-byte buffer, a skip of 2500 goes as 1024, 1024 and 452.
        const std::int32_t piece = std::min<std::int32_t>(count, static_cast<std::int32_t>(buffer_.size()));
        EnsureNext(piece);
        position_ += piece;
        count -= piece;
    }
}

bool SerializerInput::BeginReadSize(struct EndObject& end) {
    std::int32_t length = 0;
    return BeginReadSize(end, length);
}

bool SerializerInput::BeginReadSize(struct EndObject& end, std::int32_t& length) {
    length = ReadInt();
    if (length == -1) {
        // A null block has no end to return to. EndObject must not be called for it: the size
        // field just read already puts the position past 0, and it would throw.
        end.position = 0;
        return false;
    }
    // A block may not reach back (that would read the same bytes forever) nor beyond the stream.
    if (length < 0)
        throw DamagedDataError("Negative block size");
    if (length > Remaining())
        ThrowPastEnd();
    // The size does not include its own field: a field at 100 holding 20 ends the block at 124.
    end.position = StreamPosition() + length;
    return true;
}

void SerializerInput::EndObject(struct EndObject end) {
    if (StreamPosition() > end.position)
        throw DamagedDataError("Block content runs past its size");
    SetPosition(end.position);
}

void SerializerInput::SetPosition(std::int64_t position) {
    if (position < 0)
        throw DamagedDataError("Negative position");
    if (Buffered()) {
        // The stream offset of buffer_[0]. With the stream at 4096 and 1024 bytes buffered it is
        // 3072, so position 3100 becomes index 28. Landing exactly on streamPosition_ is allowed
        // too: nothing is left unread and the next read refills.
        const std::int64_t start = streamPosition_ - availBytes_;
        if (position >= start && position <= streamPosition_) {
            position_ = static_cast<std::int32_t>(position - start);
            return;
        }
    }
    if (!stream_)
        ThrowPastEnd();
    streamPosition_ = stream_->Seek(position, FileInterface::SeekOrigin::Begin);
    Forget();
}

void SerializerInput::FinishRead() {
    if (Buffered() && stream_) {
        // The position is worked out while the buffer still counts; after Forget, the number of
        // unread bytes would be lost.
        streamPosition_ = stream_->Seek(StreamPosition(), FileInterface::SeekOrigin::Begin);
    }
    Forget();
}

} // namespace Mirrowen::TaggedSerialization
