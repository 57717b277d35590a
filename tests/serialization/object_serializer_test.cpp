// Field blocks of registered structs and classes, read across versions, against bytes worked out by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/register.hpp"
#include "serialization/bytes/leaf_serializers.hpp"
#include "serialization/objects/providers.hpp"
#include "serialization/objects/tagged_serializer.hpp"

namespace Mirrowen::TaggedSerialization::ObjectTests {

using Bytes = std::vector<std::uint8_t>;
using FileInterface::MemoryStream;

// Fields "b" (int32) and "a" (string): a's hash 810 sorts before b's 811.
struct Pair {
    // Declared before a on purpose: the block is ordered by name hash, so the bytes show a first
    // in spite of the declaration.
    std::int32_t b = 0;
    std::string a;
};
MW_STRUCT(Pair, b, a);

// Has the same field names and types as Pair, so that one byte constant serves for both the value
// and the class held by pointer.
class PairClass {
public:
    virtual ~PairClass() = default;
    std::int32_t b = 0;
    std::string a;
};
MW_STRUCT(PairClass, b, a);

// "zebraStripes" hashes negative and must come first.
struct Signed {
    // Declared first and with a positive hash, so neither declaration order nor an unsigned
    // comparison of the hashes would give the expected order.
    std::uint8_t zz = 0;
    std::uint8_t zebraStripes = 0;
};
MW_STRUCT(Signed, zz, zebraStripes);

// A list that nests one block in the next through its pointer; the last node stores its null next
// as a size of -1. Used for the depth limits of writing and reading.
struct Node {
    std::int32_t value = 0;
    std::unique_ptr<Node> next;
};
MW_STRUCT(Node, value, next);

// The underlying type decides the stored width and code, so widening it would change the bytes of
// saved data.
enum class Mood : std::int16_t { Calm = 1, Giggly = 2 };
MW_ENUM(Mood, Calm, Giggly);

// Two versions of one saved record, registered as two C++ types: bytes of one are read by the other by name hash.
struct LampV1 {
    std::int32_t count = 0;
    std::string title;
    // LampV2 has no field of this name, former or present, so its value has to be skipped by the
    // width that its code implies.
    std::int32_t removed = 0;
    std::int32_t retyped = 0;
    // An unknown field that is itself a block; a reader has to step over it whole to find the
    // values behind it.
    Pair nested;
    std::vector<std::string> dropped;
    std::int32_t renamedWide = 0;
};
MW_STRUCT(LampV1, count, title, removed, retyped, nested, dropped, renamedWide);

struct LampV2 {
    // The starting values here differ from what the old record holds, so a field that was read can
    // be told from one that was left alone.
    std::int32_t count = -1;
    std::string label = "unnamed";
    std::string retyped = "kept";
    float added = 7;
    std::int64_t wide = 99; // was "renamedWide", an int32: the code differs, so it does not match
    Mood mood = Mood::Calm;
};
// Registered by hand because two fields carry a former name. A stored entry matches such a field
// by either name, provided that the code is the same too.
MW_REGISTER(LampV2, Engine::NoBase) {
    type.Fields<&LampV2::count, &LampV2::retyped, &LampV2::added, &LampV2::mood>("count", "retyped", "added", "mood");
    type.Field<&LampV2::label>("label").Was("title");
    type.Field<&LampV2::wide>("wide").Was("renamedWide");
}

// "Aa" and "BB" have the same name hash.
struct Clash {
    // The hash multiplies by 31 and adds the next character: 65 * 31 + 97 and 66 * 31 + 66 are
    // both 2112, so the two names cannot be told apart.
    std::int32_t Aa = 0, BB = 0;
};
MW_STRUCT(Clash, Aa, BB);

// Contains itself by value through a list, so preparing its serializer leads back to the type that
// is still being prepared.
struct Tree {
    std::string name;
    std::vector<Tree> children;
    bool operator==(const Tree&) const = default;
};
MW_STRUCT(Tree, name, children);

// A date-time stored where an older version kept a 64-bit integer of the same name.
struct StampV1 {
    std::int64_t when = 0;
};
MW_STRUCT(StampV1, when);
struct StampV2 {
    StoredDateTime when;
};
MW_STRUCT(StampV2, when);

// Every fixed width, split by a string and a list, so that values straddle the 16-byte buffers of the test.
struct Mixed {
    bool on = false;
    std::int8_t small = 0;
    std::uint16_t mid = 0;
    std::int64_t big = 0;
    double ratio = 0;
    Mood mood = Mood::Calm;
    std::string name;
    float f = 0;
    std::vector<std::int32_t> tags;
    char16_t letter = u'a';
    bool operator==(const Mixed&) const = default;
};
MW_STRUCT(Mixed, on, small, mid, big, ratio, mood, name, f, tags, letter);

struct Flag {
    bool on = false;
};
MW_STRUCT(Flag, on);

// A new fixture, and with it a new serializer, is made for each test, so a lookup or a failed
// preparation cached in one test does not reach the next.
struct ObjectSerializerTest : ::testing::Test {
    std::unique_ptr<TaggedSerializer> serializer = TaggedSerializer::CreateDefault();

    template <class T>
    Bytes Store(const T& value) {
        MemoryStream stream;
        // The buffer is smaller than most blocks here, the 22 bytes of a Pair included, so
        // ordinary tests cross buffer edges as well.
        SerializerOutput out(16, &stream);
        EXPECT_TRUE(serializer->Serialize(out, value));
        out.Flush();
        return stream.Bytes();
    }
    template <class T>
    void Load(const Bytes& bytes, T& value) {
        MemoryStream stream(bytes);
        SerializerInput in(16, &stream);
        EXPECT_TRUE(serializer->TryDeserialize(in, value));
        // Catches a reader that gets the right values but stops short, which would shift whatever
        // is stored next in a stream.
        EXPECT_EQ(in.Remaining(), 0) << "the whole value is consumed";
    }
};

// Size 18, count 2, then the entries: hash 810 (2A 03) with the string code 13 and hash 811 (2B
// 03) with the int32 code 6. The values follow in that order: "x" as length plus one and one
// two-byte unit, then 5. That is 1 + 10 + 3 + 4 = 18.
const Bytes kPairBytes = {0x12, 0, 0, 0,    0x02, 0x2A, 0x03, 0,    0, 0x0D, 0x2B,
                          0x03, 0, 0, 0x06, 0x02, 0x78, 0,    0x05, 0, 0,    0};

TEST_F(ObjectSerializerTest, FieldBlocksHaveTheirExactBytes) {
    EXPECT_EQ(Store(Pair{5, "x"}), kPairBytes);

    auto held = std::make_unique<PairClass>();
    held->b = 5;
    held->a = "x";
    EXPECT_EQ(Store(held), kPairBytes) << "a class held by pointer has the struct's block";
    EXPECT_EQ(Store(std::unique_ptr<PairClass>()), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));

    const Bytes sorted = Store(Signed{1, 2});
    // Four bytes of size, one of count, two entries of five and two one-byte values.
    ASSERT_EQ(sorted.size(), 4u + 1 + 10 + 2);
    std::int32_t first;
    // The first hash starts behind size and count, at offset 5. Copying the bytes avoids reading
    // an int32 from an address that need not be aligned.
    std::memcpy(&first, &sorted[5], 4);
    EXPECT_EQ(first, -1331631753) << "a negative hash comes first";
    // 4 + 1 + 10 puts the first value at index 15; it is the 2 of zebraStripes, whose entry came
    // first.
    EXPECT_EQ(sorted[15], 2) << "values follow in entry order";
}

TEST_F(ObjectSerializerTest, ValuesRoundTripAndFillInPlace) {
    Pair pair;
    Load(kPairBytes, pair);
    EXPECT_EQ(pair.b, 5);
    EXPECT_EQ(pair.a, "x");

    std::unique_ptr<PairClass> held;
    // The slot is empty, so the read has to make the instance before it can fill it.
    Load(kPairBytes, held);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->a, "x");
    Load(Bytes{0xFF, 0xFF, 0xFF, 0xFF}, held);
    EXPECT_FALSE(held) << "an absent instance empties the slot";

    Pair kept{3, "old"};
    Load(Bytes{0xFF, 0xFF, 0xFF, 0xFF}, kept);
    EXPECT_EQ(kept.a, "old") << "an absent struct leaves the value";
    // A size of 1 and a count of 0: the block is present but names no fields, so the value keeps
    // what it had.
    Load(Bytes{1, 0, 0, 0, 0}, kept);
    EXPECT_EQ(kept.b, 3) << "an empty block reads nothing";

    // A foreign writer's extra bytes behind the values are passed over.
    Bytes longer = kPairBytes;
    // The size grows from 18 to 21 together with the three bytes added at the end. The reader must
    // go on to the end of the block by its size, not stop after the last value it knows.
    longer[0] += 3;
    longer.insert(longer.end(), {9, 9, 9});
    Load(longer, pair);
    EXPECT_EQ(pair.b, 5);
}

TEST_F(ObjectSerializerTest, OldDataIsReadByANewerVersion) {
    LampV1 old;
    old.count = 4;
    old.title = "nightlight";
    old.removed = 12;
    old.retyped = 13;
    // This value and the list below are nested data the newer version does not know; if either
    // were skipped by a wrong length, the fields behind it would come out wrong.
    old.nested = {8, "skip me"};
    old.dropped = {"p", "q"};
    old.renamedWide = 14;
    const Bytes bytes = Store(old);

    LampV2 lamp;
    Load(bytes, lamp);
    EXPECT_EQ(lamp.count, 4);
    EXPECT_EQ(lamp.label, "nightlight") << "found by its former name";
    EXPECT_EQ(lamp.retyped, "kept") << "an int32 stored where a string is now is skipped";
    EXPECT_EQ(lamp.added, 7) << "a new field keeps its constructor value";
    EXPECT_EQ(lamp.wide, 99) << "a former name matches only a field of the same code";

    // And back: the older version reads what it knows of the newer one.
    LampV1 back;
    // LampV2 stores no field named removed, so this value must survive the read.
    back.removed = 21;
    Load(Store(lamp), back);
    EXPECT_EQ(back.count, 4);
    EXPECT_EQ(back.removed, 21);
    EXPECT_TRUE(back.title.empty()) << "the newer version stores it as \"label\"";
}

TEST_F(ObjectSerializerTest, EnumerationsAreTheirUnderlyingInteger) {
    LampV2 lamp;
    lamp.mood = Mood::Giggly;
    DataSerializer* s = serializer->Get<Mood>();
    ASSERT_NE(s, nullptr);
    // Code 5 belongs to the underlying integer; an enumeration has no code of its own, so it reads
    // data saved as a plain int16 of the same name.
    EXPECT_EQ(s->GetDataType(), 5) << "int16";
    LampV2 back;
    Load(Store(lamp), back);
    EXPECT_EQ(back.mood, Mood::Giggly);
}

// Builds from the tail: each new node takes the chain so far as its next. Chain(3) holds 2, 1, 0
// from the head on, and Chain(0) is null.
std::unique_ptr<Node> Chain(int length) {
    std::unique_ptr<Node> head;
    for (int i = 0; i < length; ++i) {
        auto n = std::make_unique<Node>();
        n->value = i;
        n->next = std::move(head);
        head = std::move(n);
    }
    return head;
}

TEST_F(ObjectSerializerTest, NestingOfOneClassIsBounded) {
    // The longest chain that may be written; one node more, as below, is taken for a circular
    // reference.
    auto deep = Chain(31);
    std::unique_ptr<Node> back;
    Load(Store(deep), back);
    int length = 0;
    for (Node* n = back.get(); n; n = n->next.get())
        ++length;
    EXPECT_EQ(length, 31);

    MemoryStream stream;
    SerializerOutput out(16, &stream);
    EXPECT_THROW(serializer->Serialize(out, Chain(32)), CircularReferenceError);
    // What counts is that these writes succeed right after the throw. A depth count left at its
    // limit would make even two nodes fail.
    EXPECT_EQ(Store(Chain(2)).size(), Store(Chain(2)).size()) << "the guard recovers after a failed write";
}

// A chain of nested Node blocks, each claiming exactly the bytes that follow.
Bytes HostileChain(int depth) {
    // Starts from the innermost value, an absent node, and wraps one block around it per step.
    // Each step adds ten bytes, so a depth of 40 gives 404 bytes.
    Bytes inner = {0xFF, 0xFF, 0xFF, 0xFF};
    for (int i = 0; i < depth; ++i) {
        Bytes block = {1, 0x8A, 0xA7, 0x77, 0x01, 15}; // one entry: "next" (hash 24618890), object code
        block.insert(block.end(), inner.begin(), inner.end());
        // Taken before the size is put in front, because a size does not count its own four bytes:
        // the innermost block has 6 + 4 = 10.
        const auto size = static_cast<std::uint32_t>(block.size());
        inner = {static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size >> 8),
                 static_cast<std::uint8_t>(size >> 16), static_cast<std::uint8_t>(size >> 24)};
        inner.insert(inner.end(), block.begin(), block.end());
    }
    return inner;
}

TEST_F(ObjectSerializerTest, DamagedBlocksRaiseTheDamageError) {
    std::unique_ptr<Node> ok;
    // Reading allows deeper nesting than writing: 40 levels are accepted although a chain of 32
    // cannot be written. The value field is missing in each block, which is no damage.
    Load(HostileChain(40), ok);
    ASSERT_TRUE(ok);

    struct Case {
        const char* name;
        Bytes bytes;
    };
    // One byte is gone from the end while the size still claims 18.
    Bytes truncated = kPairBytes;
    truncated.pop_back();
    Bytes shortSize = kPairBytes;
    // Count and two entries alone take 11 bytes, so a block of 4 ends before its own entry list
    // does.
    shortSize[0] = 4;
    // Each case breaks one rule of the block. Only -1 means absent, so -2 is damage; a code
    // without a known width cannot be skipped; and the last case has correct sizes throughout, so
    // nothing but the nesting limit can stop it.
    const std::vector<Case> cases = {
        {"truncated value", truncated},
        {"size shorter than the values", shortSize},
        {"size past the stream", {0x40, 0, 0, 0, 0}},
        {"negative size", {0xFE, 0xFF, 0xFF, 0xFF}},
        {"entries past the stream", {0x0B, 0, 0, 0, 0xFF, 1, 2, 3, 4, 6}},
        {"unknown code of an unknown entry", {0x06, 0, 0, 0, 1, 9, 9, 9, 9, 200}},
        {"code 0", {0x06, 0, 0, 0, 1, 9, 9, 9, 9, 0}},
        {"nested far too deep", HostileChain(5000)},
    };
    for (const Case& c : cases) {
        MemoryStream stream(c.bytes);
        SerializerInput in(16, &stream);
        std::unique_ptr<Node> node;
        // Each case is read as a Node, which has neither of the fields a and b. The two cases made
        // from a Pair therefore test the skipping of unknown entries rather than the reading of
        // known ones.
        EXPECT_THROW(serializer->TryDeserialize(in, node), DamagedDataError) << c.name;
    }
}

TEST_F(ObjectSerializerTest, OnlyRegisteredTypesAreServed) {
    struct Unregistered {
        int x;
    };
    EXPECT_EQ(serializer->Get<Unregistered>(), nullptr);
    EXPECT_EQ(serializer->Get<Unregistered>(), nullptr) << "the negative answer is kept";
    EXPECT_EQ(serializer->Get<Node>(), serializer->Get<Node>());
    EXPECT_EQ(serializer->Get<Engine::Vec2>(), nullptr) << "value codes are not registered here";
}

TEST_F(ObjectSerializerTest, NestedValuesAndSurrogateFieldsRoundTrip) {
    // Lists inside lists, with empty ones at the ends: the bear and the bed have no children, and
    // an empty list must come back as such.
    const Tree tree{"room", {{"shelf", {{"bear", {}}}}, {"bed", {}}}};
    Tree back;
    Load(Store(tree), back);
    EXPECT_EQ(back, tree);

    StampV2 stamp;
    // Written as an int64 and read as a date-time. Name and code agree, so the entry matches
    // although the C++ types differ.
    Load(Store(StampV1{638000000000000000}), stamp);
    EXPECT_EQ(stamp.when.ticks, 638000000000000000) << "a date-time is stored as its 64-bit integer";
}

// Counts the lookups that reach it, and serves nothing.
struct CountingProvider final : ISerializationProvider {
    int asked = 0;
    // A null answer passes the lookup on to the next provider, so counting does not change what
    // the serializer finds.
    std::unique_ptr<DataSerializer> TryGet(TaggedSerializer&, const ValueType&) override {
        ++asked;
        return nullptr;
    }
};

TEST(TaggedSerializerTest, LookupsAreCachedUntilCleared) {
    auto providers = GetDefaultProviders();
    // It has to stand first; behind a provider that serves a type it would not be asked for that
    // type.
    providers.insert(providers.begin(), std::make_unique<CountingProvider>());
    TaggedSerializer serializer(std::make_shared<DefaultSerializationPolicy>(), std::move(providers),
                                std::make_shared<DataTypesDatabase>(), std::make_shared<LogErrorLogger>());
    // The provider list was moved into the serializer, so the counter is fetched back by its type.
    auto& counting = *serializer.TryGetProvider<CountingProvider>();
    struct Unserved {};
    EXPECT_EQ(serializer.Get<Unserved>(), nullptr);
    EXPECT_EQ(serializer.Get<Unserved>(), nullptr);
    EXPECT_EQ(counting.asked, 1) << "a negative answer is kept too";
    // Drops the remembered answers, the negative one included, so the next lookup reaches the
    // providers again and the count goes to 2.
    serializer.Clear();
    EXPECT_EQ(serializer.Get<Unserved>(), nullptr);
    EXPECT_EQ(counting.asked, 2);

    // A lookup that skips a provider, outside the cache: the plain struct serializer of a registered struct.
    auto plain =
        serializer.TryGetNonCachedSerializationMethods(ValueTypeOf<Pair>(), [](const ISerializationProvider& p) {
            // The filter says which providers may answer: false leaves out the counter, true lets
            // any other take part.
            return !dynamic_cast<const CountingProvider*>(&p);
        });
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->Initialized());
    // The result belongs to the caller and is neither taken from the cache nor put there, yet it
    // comes ready for use.
    EXPECT_NE(plain.get(), serializer.Get<Pair>());
    EXPECT_NE(serializer.TryGetProvider<StructSerializationProvider>(), nullptr);
}

TEST_F(ObjectSerializerTest, BadFieldListsFailTheirPreparationOnly) {
    // The field list is prepared within the first lookup, so the collision is thrown here and not
    // when the type is registered.
    try {
        serializer->Get<Clash>();
        FAIL() << "a hash collision is an error";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("Field hash collision!"), std::string::npos);
    }
    // The second lookup does not throw again: the type now counts as not served, while other types
    // are unaffected.
    EXPECT_EQ(serializer->Get<Clash>(), nullptr) << "a failed preparation is not handed out later";
    EXPECT_NE(serializer->Get<Pair>(), nullptr);
}

// Every registered struct and class: written, read into a fresh value, written again, the same bytes.
TEST_F(ObjectSerializerTest, EveryRegisteredTypeRoundTrips) {
    // Counts the types that got through the filters, so that an empty registry or a filter that
    // drops everything cannot pass as success.
    int checked = 0;
    for (const Engine::TypeInfo* type : Engine::TypeRegistry::Get().All()) {
        const ValueType* value = type->Value();
        // Left out are types without a value form, those that cannot be constructed in place and
        // those the policy refuses.
        if (!value || !value->construct || !serializer->SerializationPolicy().ShouldSerialize(*type))
            continue;
        if (type == &Engine::TypeOf<Clash>())
            continue; // made to fail its preparation
        DataSerializer* s = serializer->Get(*value);
        ASSERT_NE(s, nullptr) << type->FullName();
        auto make = [&] {
            // The type is known only at run time, so the storage is raw and aligned by hand. The
            // deleter must undo it in the reverse order: destroy the value first, then free with
            // the same alignment.
            auto* at = ::operator new(value->size, std::align_val_t(value->align));
            value->construct(at);
            return std::unique_ptr<void, std::function<void(void*)>>(at, [value](void* p) {
                value->destroy(p);
                ::operator delete(p, std::align_val_t(value->align));
            });
        };
        auto write = [&](const void* at) {
            MemoryStream stream;
            SerializerOutput out(16, &stream);
            // Calls the serializer directly with an untyped pointer, which must point to a value
            // of the type the serializer was looked up for.
            s->Write(at, out, nullptr);
            out.Flush();
            return stream.Bytes();
        };
        auto original = make();
        const Bytes first = write(original.get());
        auto fresh = make();
        MemoryStream stream(first);
        SerializerInput in(16, &stream);
        s->Read(fresh.get(), in, nullptr);
        EXPECT_EQ(in.Remaining(), 0) << type->FullName();
        // There is no common way to compare values of arbitrary types, so equal bytes after a
        // second write stand for equal values.
        EXPECT_EQ(write(fresh.get()), first) << type->FullName();
        ++checked;
    }
    EXPECT_GE(checked, 5);
}

TEST_F(ObjectSerializerTest, FixedWidthFieldsRoundTripAcrossBufferEdges) {
    const Mixed mixed{true, -3, 65000, -1234567890123, 0.1, Mood::Giggly, "Ünïcode ok", -2.5f, {7, -8}, u'Z'};
    const Bytes bytes = Store(mixed);
    // size, count, 10 entries, then 1+1+2+8+8+2 fixed bytes, the string (varint, 10 units), f, the list, letter.
    EXPECT_EQ(bytes.size(), 4u + 1 + 50 + 22 + 21 + 4 + 14 + 2);
    Mixed back;
    Load(bytes, back);
    EXPECT_EQ(back, mixed);

    // Any non-zero byte is true, and reads as the one true value.
    Flag flag;
    // Size 7 is 1 for the count, 5 for the entry and 1 for the value. The hash 0x6436 is 25654,
    // from (23 * 31 + 111) * 31 + 110 for "on"; code 4 is the bool and its value is 2.
    Load(Bytes{0x07, 0, 0, 0, 0x01, 0x36, 0x64, 0, 0, 0x04, 0x02}, flag);
    // The cast shows the number behind the bool, which has to be 1 although the stored byte was 2.
    EXPECT_EQ(static_cast<int>(flag.on), 1);
}

} // namespace Mirrowen::TaggedSerialization::ObjectTests
