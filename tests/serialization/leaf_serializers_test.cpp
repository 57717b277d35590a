// Data-type codes and leaf serializers against the block forms worked out by hand.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "serialization/bytes/leaf_serializers.hpp"

namespace Mirrowen::TaggedSerialization {
namespace {

using Bytes = std::vector<std::uint8_t>;
using FileInterface::MemoryStream;

template <class T>
Bytes Store(LeafSerializers& leaves, const T& value) {
    // The output collects bytes in a 16-byte buffer, so the stream is complete only after the
    // flush.
    MemoryStream stream;
    SerializerOutput out(16, &stream);
    auto* serializer = leaves.Get<T>();
    EXPECT_NE(serializer, nullptr);
    serializer->Write(&value, out, nullptr);
    out.Flush();
    return stream.Bytes();
}

// The starting value lets a caller show that reading replaces what was there. Checking that
// nothing remains catches a reader that returns the right value but stops short of the block's
// end, which would shift whatever is read next.
template <class T>
T Load(LeafSerializers& leaves, const Bytes& bytes, T value = {}) {
    MemoryStream stream(bytes);
    SerializerInput in(16, &stream);
    leaves.Get<T>()->Read(&value, in, nullptr);
    EXPECT_EQ(in.Remaining(), 0) << "the whole block is consumed";
    return value;
}

TEST(DataTypesDatabaseTest, BaseAndSharingCodesFollowRegistrationOrder) {
    DataTypesDatabase db;
    // Codes depend on the order of registration and are written into the data, so changing the
    // order changes what stored bytes mean. The built-in types end at 15 and the first type
    // registered here gets 16.
    EXPECT_EQ(db.TryGet<ByteDataTypeLogic>()->Value(), 1);
    EXPECT_EQ(db.TryGet<BooleanDataTypeLogic>()->Value(), 4);
    EXPECT_EQ(db.TryGet<StringDataTypeLogic>()->Value(), 13);
    EXPECT_EQ(db.TryGet<ArrayDataTypeLogic>()->Value(), 14);
    EXPECT_EQ(db.TryGet<ObjectDataTypeLogic>()->Value(), 15);
    EXPECT_EQ(db.TryGet<Vector2DataTypeLogic>(), nullptr);
    const DataType codes[] = {db.Register<Vector2DataTypeLogic>(),     db.Register<Vector3DataTypeLogic>(),
                              db.Register<Vector4DataTypeLogic>(),     db.Register<QuaternionDataTypeLogic>(),
                              db.Register<ColorDataTypeLogic>(),       db.Register<Color32DataTypeLogic>(),
                              db.Register<LayerMaskTypeLogic>(),       db.Register<KeyframeTypeLogic>(),
                              db.Register<ObjectReferenceTypeLogic>(), db.Register<FsmObjectTypeLogic>(),
                              db.Register<FsmGameObjectTypeLogic>()};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(codes[i], 16 + i);
    // A second registration of one class: TryGet keeps answering with the first.
    db.Register<Vector2DataTypeLogic>();
    EXPECT_EQ(db.TryGet<Vector2DataTypeLogic>()->Value(), 16);
    // A code is stored in a single byte and 0 is not a valid one, which leaves 1 to 255. Once all
    // are taken, registering throws.
    while (db.Count() < 255)
        db.Register<ByteDataTypeLogic>();
    EXPECT_THROW(db.Register<ByteDataTypeLogic>(), std::length_error);
}

TEST(DataTypesDatabaseTest, SkipPassesOverOneStoredValue) {
    DataTypesDatabase db;
    // The order matters: the cases below rely on Vector3 being 17, Keyframe 23 and FsmObject 25.
    db.Register<Vector2DataTypeLogic>();
    db.Register<Vector3DataTypeLogic>();
    db.Register<Vector4DataTypeLogic>();
    db.Register<QuaternionDataTypeLogic>();
    db.Register<ColorDataTypeLogic>();
    db.Register<Color32DataTypeLogic>();
    db.Register<LayerMaskTypeLogic>();
    db.Register<KeyframeTypeLogic>();
    db.Register<ObjectReferenceTypeLogic>();
    db.Register<FsmObjectTypeLogic>();
    struct Case {
        DataType code;
        Bytes stored;
        std::int64_t skipped;
    };
    // A string starts with its length plus one: 0 is absent, 1 is empty, and 4 means three
    // two-byte characters, 7 bytes in all. Arrays and objects start with a four-byte size, where
    // -1 means absent, so a size of 2 skips 6 bytes. Code 25 has a further four-byte number after
    // its block: 4 + 1 + 4 is 9.
    const Case cases[] = {
        {1, {9}, 1},
        {3, {9, 9}, 2},
        {7, Bytes(8, 9), 8},
        {13, {0x00}, 1},
        {13, {0x01}, 1},
        {13, {0x04, 1, 2, 3, 4, 5, 6}, 7},
        {14, {0xFF, 0xFF, 0xFF, 0xFF}, 4},
        {15, {0xFF, 0xFF, 0xFF, 0xFF}, 4},
        {15, {2, 0, 0, 0, 7, 7}, 6},
        {17, Bytes(12, 0), 12},
        {23, Bytes(25, 0), 25},
        {25, {1, 0, 0, 0, 7, 1, 2, 3, 4}, 9},
    };
    for (const auto& c : cases) {
        Bytes bytes = c.stored;
        // The marker byte must be the next one read, which shows that the skip ended exactly at
        // the value's end. With a buffer of only 4 bytes, the longer values also make the skip
        // cross buffer refills.
        bytes.push_back(0xAA);
        MemoryStream stream(bytes);
        SerializerInput in(4, &stream);
        db.SkipData(c.code, in);
        EXPECT_EQ(in.StreamPosition(), c.skipped) << "code " << int(c.code);
        EXPECT_EQ(in.ReadByte(), 0xAA);
    }
    // 0 is never assigned, and 42 lies above the last code registered here.
    for (const DataType unknown : {0, 42}) {
        MemoryStream stream(Bytes{1});
        SerializerInput in(4, &stream);
        // The exception is caught by hand because its message, with the code in it, is checked as
        // well.
        try {
            db.SkipData(unknown, in);
            ADD_FAILURE();
        } catch (const DamagedDataError& e) {
            EXPECT_EQ(std::string(e.what()), "Unknown data type " + std::to_string(unknown));
        }
    }
}

enum class Colour : std::int32_t { Red = 1, Blue = -7 };
enum class Small : std::uint8_t { A = 200 };

TEST(LeafSerializersTest, BlocksHaveTheirExactBytes) {
    LeafSerializers leaves;
    // A list is a four-byte size, a count, an element code and then the elements. Here the size 5
    // covers the count 3, the code 4 and three one-byte values. The size does not include its own
    // four bytes.
    EXPECT_EQ(Store(leaves, std::vector<bool>{true, false, true}), (Bytes{5, 0, 0, 0, 3, 4, 1, 0, 1}));
    EXPECT_EQ(Store(leaves, std::vector<std::int32_t>{1, -2}),
              (Bytes{0x0A, 0, 0, 0, 2, 6, 1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}));
    // An empty list has no element code: its block is just the count 0. An absent list has no
    // block at all, only the size -1.
    EXPECT_EQ(Store(leaves, std::vector<std::int32_t>{}), (Bytes{1, 0, 0, 0, 0}));
    EXPECT_EQ(Store(leaves, std::optional<std::vector<std::int32_t>>{}), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    // The strings take 5 bytes and 1 byte, which with the count and the code makes 8.
    EXPECT_EQ(Store(leaves, std::vector<std::string>{"ab", ""}), (Bytes{8, 0, 0, 0, 2, 13, 3, 'a', 0, 'b', 0, 1}));
    EXPECT_EQ(Store(leaves, std::optional<std::string>{}), (Bytes{0}));
    // An enum is stored as its underlying integer and takes that integer's code. Blue is -7, or F9
    // FF FF FF in little-endian order.
    EXPECT_EQ(Store(leaves, Colour::Blue), (Bytes{0xF9, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(leaves.Get<Colour>()->GetDataType(), 6);
    EXPECT_EQ(leaves.Get<Small>()->GetDataType(), 1);
    EXPECT_EQ(leaves.Get<StoredDateTime>()->GetDataType(), 7);
    EXPECT_EQ(leaves.Get<char16_t>()->GetDataType(), 3);
    // A list of lists: each element is a block of its own, element code 14.
    EXPECT_EQ(Store(leaves, std::vector<std::vector<std::uint8_t>>{{7}, {}}),
              (Bytes{0x0E, 0, 0, 0, 2, 14, 3, 0, 0, 0, 1, 1, 7, 1, 0, 0, 0, 0}));
    // The generic serializer writes exactly what a typed one does.
    EXPECT_EQ(Store(leaves, std::vector<std::int16_t>{1, -2}), (Bytes{6, 0, 0, 0, 2, 5, 1, 0, 0xFE, 0xFF}));
}

TEST(LeafSerializersTest, ValuesRoundTrip) {
    LeafSerializers leaves;
    auto same = [&](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        EXPECT_EQ(Load<T>(leaves, Store(leaves, value)), value);
    };
    same(true);
    same(std::int8_t{-5});
    same(std::uint16_t{65000});
    same(std::int64_t{-1234567890123});
    same(char16_t{u'é'});
    same(2.5f);
    same(-1e300);
    // Text is stored in two-byte units, while the string in memory is UTF-8. The emoji needs two
    // such units, so this covers the conversion of pairs as well as of single characters.
    same(std::string("Grüße 😀"));
    same(std::optional<std::string>{});
    // Absent and empty are stored as 0 and 1, and an optional string must keep them apart.
    same(std::optional<std::string>{""});
    same(Colour::Red);
    same(Small::A);
    // The kind has to come back along with the ticks, and both share the eight bytes of code 7.
    same(StoredDateTime{638000000000000000, DateTimeKind::Utc});
    same(StoredDateTime{5, DateTimeKind::Unspecified});
    same(std::vector<std::uint8_t>{0, 255, 7});
    same(std::vector<std::string>{"a", "", "bc"});
    same(std::optional<std::vector<bool>>{});
    // A present but empty list must not come back as an absent one.
    same(std::optional<std::vector<bool>>{std::vector<bool>{}});
    same(std::optional<std::vector<double>>{std::vector<double>{1.5, -2}});
    same(std::vector<std::vector<std::string>>{{"x"}, {}, {"y", "z"}});
    same(std::vector<std::optional<std::string>>{std::nullopt, "q"});
}

TEST(LeafSerializersTest, ChangedFieldsReadOldData) {
    LeafSerializers leaves;
    // The block holds the count 3 and the element code 6, while strings have the code 13.
    const Bytes ints = Store(leaves, std::vector<std::int32_t>{1, -2, 3});
    // Read as strings now: the codes differ, so as many empty strings, and the block is passed over.
    EXPECT_EQ(Load(leaves, ints, std::vector<std::string>{"old"}), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(Load(leaves, ints, std::vector<std::optional<std::string>>{}),
              (std::vector<std::optional<std::string>>(3)));
    // An absent list read into a plain vector is empty; into an optional it is absent.
    const Bytes absent{0xFF, 0xFF, 0xFF, 0xFF};
    // The 4 in the starting value must disappear: an absent list empties the target instead of
    // leaving it as it was.
    EXPECT_EQ(Load(leaves, absent, std::vector<std::int32_t>{4}), std::vector<std::int32_t>{});
    EXPECT_EQ(Load(leaves, absent, std::optional<std::vector<std::int32_t>>{{4}}), std::nullopt);
    // An absent string in a plain string reads as empty.
    EXPECT_EQ(Load(leaves, Bytes{0}, std::string("x")), "");
    // Bytes appended by a newer writer inside the block are passed over.
    EXPECT_EQ(Load(leaves, Bytes{7, 0, 0, 0, 2, 1, 5, 6, 0xEE, 0xEE, 0xEE}, std::vector<std::uint8_t>{}),
              (std::vector<std::uint8_t>{5, 6}));
}

TEST(LeafSerializersTest, DamagedBlocksRaiseTheDamageError) {
    LeafSerializers leaves;
    struct Case {
        const char* name;
        Bytes bytes;
        bool nested; // read as a list of lists (element code 14), else as a list of ints (code 6)
    };
    // The count is stored in groups of seven bits, so the first case claims 2147483647 elements
    // and the second -2. In the third, both ints are present in the stream, but the size 3 leaves
    // room for only one byte of them, so the block's own end must be enforced. In the fourth, the
    // inner size field crosses the end of the outer block. The size -16 is an error, because only
    // -1 stands for absent.
    const Case cases[] = {
        {"count far beyond the block", {0x05, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x07}, false},
        {"negative count", {0x05, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0x0F}, true},
        {"ints past the block", {0x03, 0, 0, 0, 0x02, 0x06, 0x01, 0, 0, 0, 2, 0, 0, 0}, false},
        {"inner block past the outer", {0x03, 0, 0, 0, 0x01, 0x0E, 0x01, 0, 0, 0, 0x07}, true},
        {"size beyond the stream", {0x40, 0, 0, 0, 0x01}, false},
        {"negative size", {0xF0, 0xFF, 0xFF, 0xFF}, true},
        {"cut inside the size field", {0x05, 0, 0}, false},
    };
    for (const auto& c : cases) {
        MemoryStream stream(c.bytes);
        SerializerInput in(16, &stream);
        std::vector<std::vector<std::int32_t>> nested;
        std::vector<std::int32_t> ints;
        if (c.nested)
            EXPECT_THROW(leaves.Get<decltype(nested)>()->Read(&nested, in, nullptr), DamagedDataError) << c.name;
        else
            EXPECT_THROW(leaves.Get<decltype(ints)>()->Read(&ints, in, nullptr), DamagedDataError) << c.name;
    }
}

TEST(LeafSerializersTest, OnlyServedShapesGetASerializer) {
    LeafSerializers leaves;
    struct Plain {
        int x;
    };
    // An unserved type gives a null pointer, not an exception, and a list is served only if its
    // element type is.
    EXPECT_EQ(leaves.Get<Plain>(), nullptr);
    EXPECT_EQ(leaves.Get<std::vector<Plain>>(), nullptr);
    EXPECT_EQ(leaves.Get<std::optional<int>>(), nullptr);
    // Asking twice for one type returns the same object, so the pointers can be compared.
    EXPECT_EQ(leaves.Get<std::vector<int>>(), leaves.Get<std::vector<int>>()) << "kept per shape";
}

} // namespace
} // namespace Mirrowen::TaggedSerialization
