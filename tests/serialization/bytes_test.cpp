// The byte layer against byte forms worked out by hand from the format's rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "serialization/bytes/serializer_input.hpp"
#include "serialization/bytes/serializer_output.hpp"
#include "serialization/bytes/string_extensions.hpp"

namespace Mirrowen::TaggedSerialization {
namespace {

using Bytes = std::vector<std::uint8_t>;
using FileInterface::MemoryStream;

// Runs one write against a fresh output and returns what reached the stream. The flush matters:
// bytes still held in the output's buffer would be missing from the result.
Bytes Written(const std::function<void(SerializerOutput&)>& write, std::int32_t capacity = 64) {
    MemoryStream stream;
    SerializerOutput out(capacity, &stream);
    write(out);
    out.Flush();
    return stream.Bytes();
}

// The expected bytes are literals and are never read back through the input, so a mistake shared
// by writer and reader can't hide here as it could in a round trip.
TEST(ByteFormTest, ValuesHaveTheirExactBytes) {
    struct Case {
        const char* name;
        std::function<void(SerializerOutput&)> write;
        Bytes bytes;
    };
    // Varints hold seven bits a byte, lowest first, with 0x80 marking that more follow: 300 is 2 *
    // 128 + 44, so 0x2C with the mark gives 0xAC, then 0x02. A negative value is taken as 32
    // unsigned bits, so -1 fills five bytes and the last one carries the four bits left over.
    // Strings start with their count of UTF-16 units plus one, which leaves 0 free for an absent
    // string and 1 for an empty one.
    const Case cases[] = {
        {"varint 0", [](auto& o) { o.Write7BitEncodedInt(0); }, {0x00}},
        {"varint 300", [](auto& o) { o.Write7BitEncodedInt(300); }, {0xAC, 0x02}},
        {"varint max", [](auto& o) { o.Write7BitEncodedInt(2147483647); }, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
        {"varint -1", [](auto& o) { o.Write7BitEncodedInt(-1); }, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {"float 1", [](auto& o) { o.WriteFloat(1.0f); }, {0x00, 0x00, 0x80, 0x3F}},
        {"double 1", [](auto& o) { o.WriteDouble(1.0); }, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        {"int -2", [](auto& o) { o.WriteInt(-2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"int16 0x1234", [](auto& o) { o.WriteInt16(0x1234); }, {0x34, 0x12}},
        {"int64 1", [](auto& o) { o.WriteInt64(1); }, {1, 0, 0, 0, 0, 0, 0, 0}},
        {"absent string", [](auto& o) { o.WriteAbsentString(); }, {0x00}},
        {"empty string", [](auto& o) { o.WriteString(std::string_view("")); }, {0x01}},
        {"abc", [](auto& o) { o.WriteString(std::string_view("abc")); }, {0x04, 0x61, 0x00, 0x62, 0x00, 0x63, 0x00}},
        {"abc utf16",
         [](auto& o) { o.WriteString(std::u16string_view(u"abc")); },
         {0x04, 0x61, 0x00, 0x62, 0x00, 0x63, 0x00}},
        // é is one UTF-16 unit, 😀 a surrogate pair.
        {"non-ascii",
         [](auto& o) { o.WriteString(std::string_view("\xC3\xA9\xF0\x9F\x98\x80")); },
         {0x04, 0xE9, 0x00, 0x3D, 0xD8, 0x00, 0xDE}},
        {"null", [](auto& o) { o.WriteNull(); }, {0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Written(c.write), c.bytes) << c.name;
}

TEST(ByteFormTest, ValuesRoundTrip) {
    MemoryStream stream;
    SerializerOutput out(3, &stream); // smaller than most values: the buffer must grow
    out.WriteByte(0xAB);
    out.WriteInt16(-12345);
    out.WriteUInt16(54321);
    out.WriteInt(std::numeric_limits<std::int32_t>::min());
    out.WriteUInt(4000000000u);
    out.WriteInt64(std::numeric_limits<std::int64_t>::min());
    out.WriteUInt64(std::numeric_limits<std::uint64_t>::max());
    out.WriteFloat(-0.5f);
    out.WriteDouble(3.25);
    // The values sit on the edges of the varint's lengths: 127 is the last in one byte, 128 the
    // first in two, 16383 the last in two and 16384 the first in three. Negative values take all
    // five.
    for (const std::int32_t v : {0, 1, 127, 128, 16383, 16384, -1, std::numeric_limits<std::int32_t>::min()})
        out.Write7BitEncodedInt(v);
    out.WriteString(std::string_view("Grüße 😀"));
    out.WriteAbsentString();
    out.WriteString(std::string_view(""));
    out.Flush();

    // Writing left the stream at its end, so it has to be rewound before the input reads from it.
    stream.SetPosition(0);
    SerializerInput in(2, &stream); // smaller than one string: the buffer grows to twice the request
    // Nothing in these bytes says what type a value has, so the reads must follow the writes in
    // the same order and with the same widths.
    EXPECT_EQ(in.ReadByte(), 0xAB);
    EXPECT_EQ(in.ReadInt16(), -12345);
    EXPECT_EQ(in.ReadUInt16(), 54321);
    EXPECT_EQ(in.ReadInt(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(in.ReadUInt(), 4000000000u);
    EXPECT_EQ(in.ReadInt64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(in.ReadUInt64(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(in.ReadFloat(), -0.5f);
    EXPECT_EQ(in.ReadDouble(), 3.25);
    for (const std::int32_t v : {0, 1, 127, 128, 16383, 16384, -1, std::numeric_limits<std::int32_t>::min()})
        EXPECT_EQ(in.Read7BitEncodedInt(), v);
    EXPECT_EQ(in.ReadString(), std::optional<std::string>("Grüße 😀"));
    // Absent and empty have to stay apart: the first comes back as no value, the second as a
    // string of length 0.
    EXPECT_EQ(in.ReadString(), std::nullopt);
    EXPECT_EQ(in.ReadString(), std::optional<std::string>(""));
    // Nothing is left over, so the reads together consumed exactly as many bytes as the writes
    // made.
    EXPECT_EQ(in.Remaining(), 0);
}

// The size field and 20 bytes make 24, three times the buffer's capacity, so the field has already
// gone to the stream when its value becomes known.
TEST(SizeTrackTest, FlushedFieldIsPatchedBySeekingBack) {
    MemoryStream stream;
    SerializerOutput out(8, &stream);
    const auto tracker = out.BeginSizeTrack();
    for (int i = 0; i < 20; ++i)
        out.WriteByte(static_cast<std::uint8_t>(i));
    const auto before = stream.Position();
    out.WriteSizeTrack(tracker);
    // Patching has to put the stream back where it was, or the next flush would land on top of
    // bytes already written.
    EXPECT_EQ(stream.Position(), before);
    out.Flush();
    ASSERT_EQ(stream.Bytes().size(), 24u);
    // 0x14 is 20: a tracked size counts the bytes after the field and not the field's own four.
    EXPECT_EQ(Bytes(stream.Bytes().begin(), stream.Bytes().begin() + 4), (Bytes{0x14, 0, 0, 0}));
    // The first and last payload bytes are checked to show that the patch touched only its own
    // four bytes.
    EXPECT_EQ(stream.Bytes()[4], 0);
    EXPECT_EQ(stream.Bytes()[23], 19);
}

// Everything fits into the 64 byte buffer, so the fields can be filled in there. The inner block
// holds one int16, size 2. The outer one holds a byte, the inner field and that int16: 1 + 4 + 2 =
// 7.
TEST(SizeTrackTest, BufferedFieldIsPatchedWithoutSeekingAndBlocksNest) {
    MemoryStream stream;
    SerializerOutput out(64, &stream);
    const auto outer = out.BeginSizeTrack();
    out.WriteByte(7);
    const auto inner = out.BeginSizeTrack();
    out.WriteInt16(1);
    out.WriteSizeTrack(inner);
    out.WriteSizeTrack(outer);
    // A late int reserves its four bytes now and gets its value afterwards. Unlike a size track,
    // the caller supplies the value.
    const auto late = out.BeginLateWriteInt();
    out.EndLateWriteInt(late, 0x01020304);
    EXPECT_EQ(out.StreamPosition(), 15); // pending bytes count
    EXPECT_EQ(stream.SeekCount(), 0);
    out.Flush();
    EXPECT_EQ(stream.Bytes(), (Bytes{7, 0, 0, 0, 7, 2, 0, 0, 0, 1, 0, 4, 3, 2, 1}));
}

TEST(SerializerInputTest, BlocksPositionsAndFinishRead) {
    // A block of 3 bytes, then 0xEE; then a null block; then the byte 0x55.
    MemoryStream stream(Bytes{3, 0, 0, 0, 1, 2, 3, 0xEE, 0xFF, 0xFF, 0xFF, 0xFF, 0x55});
    SerializerInput in(64, &stream);
    EndObject end;
    std::int32_t length = 0;
    // The size is read from the first four bytes, so the block ends at 4 + 3 = 7.
    ASSERT_TRUE(in.BeginReadSize(end, length));
    EXPECT_EQ(length, 3);
    EXPECT_EQ(in.ReadByte(), 1);
    // Only one of the three bytes was read. Ending the object jumps to position 7 over the other
    // two, which lets a reader leave a block early.
    in.EndObject(end);
    EXPECT_EQ(stream.SeekCount(), 0) << "a target inside the buffer needs no seek";
    EXPECT_EQ(in.ReadByte(), 0xEE);
    // A size of -1 marks a null block: the call returns false and leaves no end position to return
    // to, but its four bytes are consumed.
    EXPECT_FALSE(in.BeginReadSize(end));
    EXPECT_EQ(end.position, 0);
    EXPECT_EQ(in.StreamPosition(), 12) << "bytes read ahead are not counted";
    // The buffer had taken in the final 0x55 as well. Finishing hands the stream back at the first
    // byte not consumed, so that another reader can go on from there.
    in.FinishRead();
    EXPECT_EQ(stream.Position(), 12);

    // The exact end of the buffered range keeps the buffer; one further seeks.
    SerializerInput again(64, &stream);
    stream.SetPosition(0);
    // The stream was moved after this input was made, so it is set again before the first read.
    again.SetStream(&stream);
    again.ReadByte();
    // The first read has pulled all 13 bytes into the buffer. The count is taken after it, so only
    // the two moves below are compared.
    const int seeks = stream.SeekCount();
    again.SetPosition(13);
    EXPECT_EQ(stream.SeekCount(), seeks);
    again.SetPosition(14);
    EXPECT_EQ(stream.SeekCount(), seeks + 1);
}

TEST(SerializerInputTest, SkipPassesOverBytes) {
    Bytes bytes(100, 0);
    bytes.push_back(0x42);
    MemoryStream stream(bytes);
    SerializerInput in(8, &stream);
    // Skipping nothing is allowed and must not move the position, or the byte read at the end
    // would not be 0x42.
    in.Skip(0);
    in.Skip(100);
    EXPECT_EQ(in.ReadByte(), 0x42);
    EXPECT_EQ(in.Buffer().size(), 8u) << "a long skip does not grow the buffer";
}

TEST(SerializerInputTest, DamagedInputRaisesTheDamageError) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::function<void(SerializerInput&)> read;
        const char* message;
    };
    // Five varint bytes that all carry the continuation mark are refused as a bad varint, because
    // a 32-bit value never needs a sixth. With only two such bytes the stream runs out first. The
    // string prefix 0x05 promises four units, eight bytes, where two are left.
    const Case cases[] = {
        {"int from 2 bytes", {1, 2}, [](auto& i) { i.ReadInt(); }, kReadPastStream},
        {"empty stream", {}, [](auto& i) { i.ReadByte(); }, kReadPastStream},
        {"varint of six bytes", {0x80, 0x80, 0x80, 0x80, 0x80}, [](auto& i) { i.Read7BitEncodedInt(); }, kBadVarint},
        {"varint cut short", {0x80, 0x80}, [](auto& i) { i.Read7BitEncodedInt(); }, kReadPastStream},
        {"string longer than the stream", {0x05, 0x61, 0x00}, [](auto& i) { i.ReadString(); }, kReadPastStream},
        {"huge string length", {0xFF, 0xFF, 0xFF, 0xFF, 0x07}, [](auto& i) { i.ReadString(); }, kReadPastStream},
        {"negative string length", {0xFE, 0xFF, 0xFF, 0xFF, 0x0F}, [](auto& i) { i.ReadString(); }, kReadPastStream},
        {"block longer than the stream",
         {0x10, 0, 0, 0, 1},
         [](auto& i) {
             EndObject e;
             i.BeginReadSize(e);
         },
         kReadPastStream},
        {"huge block",
         {0xFF, 0xFF, 0xFF, 0x7F},
         [](auto& i) {
             EndObject e;
             i.BeginReadSize(e);
         },
         kReadPastStream},
        {"block reaching back",
         {0xFE, 0xFF, 0xFF, 0xFF},
         [](auto& i) {
             // The stored size is -2. Since -1 already means null, this is the nearest negative
             // size that counts as damage.
             EndObject e;
             i.BeginReadSize(e);
         },
         "Negative block size"},
        {"negative skip", {1}, [](auto& i) { i.Skip(-1); }, kNegativeSkip},
        {"skip past the end", {1, 2}, [](auto& i) { i.Skip(3); }, kReadPastStream},
        {"huge byte count",
         {1},
         [](auto& i) { i.ReadBytes(std::numeric_limits<std::int32_t>::max()); },
         kReadPastStream},
        {"negative byte count", {1}, [](auto& i) { i.ReadBytes(-4); }, "Negative count"},
        {"negative bool count", {1}, [](auto& i) { i.ReadBools(-4); }, "Negative count"},
    };
    for (const auto& c : cases) {
        MemoryStream stream(c.bytes);
        SerializerInput in(4, &stream);
        // The error is caught by hand because its message and the state of the input after the
        // failure are checked too.
        try {
            c.read(in);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const DamagedDataError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
            // The input starts with 4 bytes. Lengths near 2^31 must be checked against the stream
            // before the buffer grows, and the bound of 64 would show it if they were not.
            EXPECT_LE(in.Buffer().size(), 64u) << c.name << ": nothing allocated on a stored length";
        }
    }
}

// The hash starts at 23 and takes h * 31 + unit for each unit: "a" gives 23 * 31 + 97 = 810, then
// "b" 25208 and "c" 781547. That is small enough for the 32-bit and 64-bit forms to agree.
TEST(NameHashTest, MatchesTheRecurrence) {
    EXPECT_EQ(StringExtensions::GetInt32Hash(std::string_view("")), 23);
    EXPECT_EQ(StringExtensions::GetInt32Hash(std::string_view("a")), 810);
    EXPECT_EQ(StringExtensions::GetInt32Hash(std::string_view("abc")), 781547);
    EXPECT_EQ(StringExtensions::GetInt64Hash(std::string_view("abc")), 781547);
    EXPECT_EQ(StringExtensions::GetInt32Hash(std::u16string_view(u"abc")), 781547);
    // 23*31^7 + ... wraps: worked out in 64 bits, then taken modulo 2^32.
    const std::string_view longName = "abcdefgh";
    std::int64_t wide = 23;
    // The name is plain ASCII, so each char equals its UTF-16 unit and this loop sees the same
    // values as the hash.
    for (const char c : longName)
        wide = wide * 31 + c;
    EXPECT_EQ(StringExtensions::GetInt64Hash(longName), wide);
    EXPECT_EQ(StringExtensions::GetInt32Hash(longName), static_cast<std::int32_t>(static_cast<std::uint32_t>(wide)));
    // Hashed over UTF-16 units: é is the unit 0xE9, not its two UTF-8 bytes.
    EXPECT_EQ(StringExtensions::GetInt32Hash(std::string_view("\xC3\xA9")), 23 * 31 + 0xE9);
}

} // namespace
} // namespace Mirrowen::TaggedSerialization
