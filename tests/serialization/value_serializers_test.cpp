// The engine's value types, member blocks and the hand-written serializer bases.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/math/animation_curve.hpp"
#include "engine/math/vec.hpp"
#include "engine/reflect/register.hpp"
#include "serialization/bytes/leaf_serializers.hpp"
#include "serialization/objects/custom_serializers.hpp"
#include "serialization/objects/value_serializers.hpp"

namespace Mirrowen::TaggedSerialization::ValueTests {

using Bytes = std::vector<std::uint8_t>;
using FileInterface::MemoryStream;
using namespace Engine;

struct Placed {
    Vec2 spot;
    Bounds box;
};
MW_STRUCT(Placed, spot, box);

// A hand-written serializer over three members, added out of key order.
struct Gadget {
    std::int32_t seven = 0, two = 0, five = 0;
    std::vector<Vec3> points;
};
class GadgetSerializer final : public CustomStructSerializer<Gadget> {
protected:
    void LocalInit(MemberAdder<Gadget>& adder) override {
        adder.AddField<std::int32_t>(
            7, [](Gadget& g, std::int32_t v) { g.seven = v; }, [](const Gadget& g) { return g.seven; });
        adder.AddField<std::int32_t>(
            2, [](Gadget& g, std::int32_t v) { g.two = v; }, [](const Gadget& g) { return g.two; });
        adder.AddField<std::int32_t>(
            5, [](Gadget& g, std::int32_t v) { g.five = v; }, [](const Gadget& g) { return g.five; });
        adder.AddArrayField<Vec3>(
            9, [](const Gadget& g) { return static_cast<std::int32_t>(g.points.size()); },
            [](const Gadget& g, std::int32_t i) { return g.points[static_cast<std::size_t>(i)]; },
            [](Gadget& g, std::int32_t n) { g.points.resize(n < 0 ? 0 : static_cast<std::size_t>(n)); },
            [](Gadget& g, std::int32_t i, Vec3& v) { g.points[static_cast<std::size_t>(i)] = v; });
    }
};
MW_CUSTOM_SERIALIZER(Gadget, GadgetSerializer);

// A time of day kept as seconds, stored exactly as a 64-bit integer.
struct Clock {
    std::int64_t seconds = 0;
};
class ClockSerializer final : public SurrogateSerializerBase<Clock, std::int64_t> {
protected:
    void CopyToSurrogate(const Clock& value, std::int64_t& stored) override { stored = value.seconds; }
    void CopyFromSurrogate(const std::int64_t& stored, Clock& value) override { value.seconds = stored; }
};
MW_CUSTOM_SERIALIZER(Clock, ClockSerializer);

struct ValueSerializersTest : ::testing::Test {
    std::unique_ptr<TaggedSerializer> serializer = [] {
        auto db = std::make_shared<DataTypesDatabase>();
        RegisterValueDataTypes(*db);
        return TaggedSerializer::CreateDefault(db);
    }();

    template <class T>
    Bytes Store(const T& value) {
        MemoryStream stream;
        SerializerOutput out(16, &stream);
        EXPECT_TRUE(serializer->Serialize(out, value));
        out.Flush();
        return stream.Bytes();
    }
    template <class T>
    T Load(const Bytes& bytes, T value = {}) {
        MemoryStream stream(bytes);
        SerializerInput in(16, &stream);
        EXPECT_TRUE(serializer->TryDeserialize(in, value));
        EXPECT_EQ(in.Remaining(), 0) << "the whole value is consumed";
        return value;
    }
    DataType Code(const ValueType& type) { return serializer->Get(type)->GetDataType(); }
};

TEST_F(ValueSerializersTest, ValuesHaveTheirCodesAndExactBytes) {
    EXPECT_EQ(Code(ValueTypeOf<Vec2>()), 16);
    EXPECT_EQ(Code(ValueTypeOf<Vec3>()), 17);
    EXPECT_EQ(Code(ValueTypeOf<Vec4>()), 18);
    EXPECT_EQ(Code(ValueTypeOf<Quat>()), 19);
    EXPECT_EQ(Code(ValueTypeOf<Color>()), 20);
    EXPECT_EQ(Code(ValueTypeOf<Color32>()), 21);
    EXPECT_EQ(Code(ValueTypeOf<LayerMask>()), 22);
    EXPECT_EQ(Code(ValueTypeOf<std::vector<Quat>>()), 14);
    EXPECT_EQ(Code(ValueTypeOf<Bounds>()), 15);

    EXPECT_EQ(Store(Vec2{1, 2}), (Bytes{0, 0, 0x80, 0x3F, 0, 0, 0, 0x40}));
    EXPECT_EQ(Store(Color32{1, 2, 3, 4}), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(Store(LayerMask{0x80000001u}), (Bytes{1, 0, 0, 0x80}));
    EXPECT_EQ(Store(std::vector<Vec2>{{1, 2}}), (Bytes{0x0A, 0, 0, 0, 1, 0x10, 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40}));
    EXPECT_EQ(Store(std::vector<Quat>{}), (Bytes{1, 0, 0, 0, 0}));
    EXPECT_EQ(Store(std::optional<std::vector<Vec3>>{}), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));

    Bytes box = {0x23, 0, 0, 0, 2, 1, 0, 0, 0, 0x11, 2, 0, 0, 0, 0x11};
    for (float f : {1.f, 2.f, 3.f, 0.5f, 0.5f, 0.5f}) {
        std::uint8_t raw[4];
        std::memcpy(raw, &f, 4);
        box.insert(box.end(), raw, raw + 4);
    }
    EXPECT_EQ(Store(Bounds{{1, 2, 3}, {0.5f, 0.5f, 0.5f}}), box);
    EXPECT_EQ(Store(RectOffset{1, 2, 3, 4}).size(), 4u + 1 + 20 + 16);
}

TEST_F(ValueSerializersTest, ValuesRoundTripBitForBit) {
    const Vec3 signedZero{-0.f, std::numeric_limits<float>::infinity(), std::nanf("7")};
    const Vec3 back = Load<Vec3>(Store(signedZero));
    EXPECT_TRUE(std::signbit(back.x));
    EXPECT_EQ(std::memcmp(&back, &signedZero, sizeof(Vec3)), 0);

    const std::vector<Color> colours = {{1, 0, 0, 1}, {0, 1, 0, 0.5f}};
    EXPECT_EQ(Load<std::vector<Color>>(Store(colours)), colours);
    EXPECT_EQ(Load<RectOffset>(Store(RectOffset{-1, 2, 3, 4})), (RectOffset{-1, 2, 3, 4}));
    const Placed placed{{3, 4}, {{1, 1, 1}, {2, 2, 2}}};
    const Placed placedBack = Load<Placed>(Store(placed));
    EXPECT_EQ(placedBack.spot, placed.spot);
    EXPECT_EQ(placedBack.box, placed.box);
    EXPECT_FALSE(Load<std::optional<std::vector<Vec3>>>({0xFF, 0xFF, 0xFF, 0xFF}, std::vector<Vec3>{{1, 1, 1}}));
}

TEST_F(ValueSerializersTest, ForeignFormsReadSoundly) {
    // Three colours stored with the vector2 code: three colours of all zeros, and the next value reads on.
    Bytes wrongCode = {0x32, 0, 0, 0, 3, 0x10};
    wrongCode.resize(wrongCode.size() + 48, 0x11);
    const Bytes afterwards = {7, 0, 0, 0};
    wrongCode.insert(wrongCode.end(), afterwards.begin(), afterwards.end());
    MemoryStream stream(wrongCode);
    SerializerInput in(16, &stream);
    std::vector<Color> colours;
    std::int32_t next = 0;
    ASSERT_TRUE(serializer->TryDeserialize(in, colours));
    ASSERT_TRUE(serializer->TryDeserialize(in, next));
    ASSERT_EQ(colours.size(), 3u);
    EXPECT_EQ(colours[2].a, 0);
    EXPECT_EQ(next, 7);

    EXPECT_EQ(Load<Bounds>({0xFF, 0xFF, 0xFF, 0xFF}, Bounds{{1, 1, 1}, {1, 1, 1}}), Bounds{})
        << "an absent hand-written struct reads as all zero";
    EXPECT_THROW(Load<std::vector<Vec4>>({0x05, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x07}), DamagedDataError);
    EXPECT_THROW(Load<std::vector<Vec4>>({0x03, 0, 0, 0, 0x02, 0x12, 0}), DamagedDataError);
}

TEST_F(ValueSerializersTest, MemberBlocksAreInKeyOrderAndTolerateChanges) {
    const Gadget gadget{7, 2, 5, {{1, 2, 3}}};
    const Bytes bytes = Store(gadget);
    // Keys 2, 5, 7 (int32) and 9 (the array-like member), then the values in that order.
    const Bytes header = {4, 2, 0, 0, 0, 6, 5, 0, 0, 0, 6, 7, 0, 0, 0, 6, 9, 0, 0, 0, 14};
    ASSERT_GT(bytes.size(), 4 + header.size());
    EXPECT_EQ(Bytes(bytes.begin() + 4, bytes.begin() + 4 + static_cast<long>(header.size())), header);
    EXPECT_EQ(bytes[4 + header.size()], 2) << "the value of key 2 first";
    // The array-like member: size, element code before the count, the elements.
    const Bytes points(bytes.end() - 18, bytes.end() - 12);
    EXPECT_EQ(points, (Bytes{0x0E, 0, 0, 0, 0x11, 1}));

    const Gadget back = Load<Gadget>(bytes);
    EXPECT_EQ(back.seven, 7);
    EXPECT_EQ(back.points, gadget.points);

    // Stored members 2 (as a string now, skipped), 3 (unknown, skipped), 5 (read); 7 and 9 keep their values.
    const Bytes older = {0x18, 0, 0, 0, 3, 2, 0, 0, 0, 13, 3, 0, 0, 0, 1, 5, 0, 0, 0, 6, 2, 0x41, 0, 9, 0x33, 0, 0, 0};
    const Gadget mixed = Load<Gadget>(older, Gadget{70, 20, 50, {}});
    EXPECT_EQ(mixed.two, 20);
    EXPECT_EQ(mixed.five, 0x33);
    EXPECT_EQ(mixed.seven, 70);
}

// A curve read over one that has keys of its own (a field's default) is the stored curve: keys at the same times
// are the stored ones, none of the old ones stay, and a stored curve without keys has none.
TEST_F(ValueSerializersTest, ACurveReadsBackAsStoredOverTheKeysItHad) {
    const AnimationCurve fallback{{0, 0}, {1, 1}};
    AnimationCurve stored{{0, 5}, {0.5f, 1}, {1, 2}};
    stored.SetPostWrapMode(WrapMode::Loop);
    EXPECT_EQ(Load(Store(stored), fallback), stored);
    EXPECT_EQ(Load(Store(AnimationCurve{}), fallback).Length(), 0);
}

TEST_F(ValueSerializersTest, SurrogatesStoreTheSurrogatesBytes) {
    EXPECT_EQ(Code(ValueTypeOf<Clock>()), 7) << "the 64-bit integer's code";
    EXPECT_EQ(Store(Clock{258}), Store(std::int64_t{258}));
    EXPECT_EQ(Load<Clock>(Store(std::int64_t{-5})).seconds, -5);
}

TEST(ValueSerializersWithoutCodesTest, DeclineAndAreNotStored) {
    auto plain = TaggedSerializer::CreateDefault();
    EXPECT_EQ(plain->Get<Vec3>(), nullptr);
    EXPECT_EQ(plain->Get<std::vector<Vec3>>(), nullptr);
    EXPECT_NE(plain->Get<RectOffset>(), nullptr) << "members of base codes only";
    EXPECT_EQ(plain->Get<Placed>()->GetDataType(), 15);
    auto* fields = plain->Get<Placed>();
    MemoryStream stream;
    SerializerOutput out(16, &stream);
    Placed placed;
    fields->Write(&placed, out, nullptr);
    out.Flush();
    // "box" is served (a member block with no members that can be stored), "spot" is left out.
    EXPECT_EQ(stream.Bytes()[4], 1);
}

} // namespace Mirrowen::TaggedSerialization::ValueTests
