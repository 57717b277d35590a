// The containers' sizes and observable behaviour, with the figures worked out from their growth rules.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "serialization/bytes/damaged_data_error.hpp"
#include "serialization/containers/array_stream_copies.hpp"
#include "serialization/containers/int_dictionary.hpp"
#include "serialization/containers/non_zero_tables.hpp"
#include "serialization/containers/prime_helpers.hpp"
#include "serialization/containers/simple_list.hpp"
#include "serialization/containers/stripped_dictionary.hpp"
#include "serialization/containers/type_dictionary.hpp"
#include "serialization/trees/read_id_set.hpp"

namespace Mirrowen::SerializerContainers {
namespace {

TEST(PrimeHelpersTest, SizesFollowTheTableAndBeyond) {
    // Requests are rounded up to a prime from a table that leaves many primes out: 4 gives 7, not
    // 5, and 1024 gives 1103, not 1031.
    EXPECT_EQ(PrimeHelpers::GetPrime(0), 3);
    EXPECT_EQ(PrimeHelpers::GetPrime(4), 7);
    EXPECT_EQ(PrimeHelpers::GetPrime(1024), 1103);
    // Past the end of the table the answer is searched for and lands close to the request, here
    // only 9 above it.
    EXPECT_EQ(PrimeHelpers::GetPrime(8000000), 8000009);
    // Expanding doubles the old size, then rounds up to a prime: 3 becomes 6 and then 7, and
    // 7199369 becomes 14398738 and then 14398753.
    EXPECT_EQ(PrimeHelpers::ExpandPrime(3), 7);
    EXPECT_EQ(PrimeHelpers::ExpandPrime(7199369), 14398753);
    // Doubled, this is 2147483648, one more than a signed 32-bit integer can hold, so the fixed
    // maximum is returned instead.
    EXPECT_EQ(PrimeHelpers::ExpandPrime(1073741824), PrimeHelpers::MaxPrimeArrayLength);
    // 1 counts as prime here, unlike in mathematics.
    EXPECT_TRUE(PrimeHelpers::IsPrime(1));
    EXPECT_TRUE(PrimeHelpers::IsPrime(2));
    EXPECT_FALSE(PrimeHelpers::IsPrime(9));
}

TEST(IntDictionaryTest, SizesAndGrowth) {
    struct Case {
        std::int32_t requested, slots;
    };
    // These slot counts fit a request that is doubled and then rounded up to a table prime: 512
    // becomes 1024 and then 1103, and 64 becomes 128 and then 131.
    for (const auto& c : {Case{512, 1103}, Case{1024, 2333}, Case{64, 131}, Case{1, 3}})
        EXPECT_EQ(IntDictionary<int>(c.requested).Capacity(), c.slots) << c.requested;

    IntDictionary<int> d(512);
    // Three quarters of 1103 is 827.25, so 826 keys leave the size alone and the 827th makes it
    // grow. Twice 1103 is 2206, which rounds up to 2333.
    for (int k = 1; k < 827; ++k)
        d.Add(k, k);
    EXPECT_EQ(d.Capacity(), 1103);
    d.Add(827, 827);
    EXPECT_EQ(d.Capacity(), 2333);
    // Growing changes the slot a key belongs to, so each key is looked up again afterwards.
    for (int k = 1; k <= 827; ++k) {
        int v = 0;
        ASSERT_TRUE(d.TryGetValue(k, v));
        EXPECT_EQ(v, k);
    }
    // The same rule at the smallest size: three quarters of 3 is 2.25, so the second key already
    // causes growth, from 3 to 7.
    IntDictionary<int> small(1);
    small.Add(5, 1);
    small.Add(6, 2);
    EXPECT_EQ(small.Capacity(), 7);
}

TEST(IntDictionaryTest, AddReplaceAndKeyZero) {
    IntDictionary<std::string> d(16);
    // The result says whether the key was new, not whether a value was stored. An existing key has
    // its value replaced by default, and passing false as the third argument keeps the old one,
    // which is why "b" survives "c".
    EXPECT_TRUE(d.Add(-5, "a"));
    EXPECT_FALSE(d.Add(-5, "b"));
    EXPECT_FALSE(d.Add(-5, "c", false));
    std::string v;
    EXPECT_TRUE(d.TryGetValue(-5, v));
    EXPECT_EQ(v, "b");
    EXPECT_FALSE(d.Add(-5, "d", true));
    EXPECT_TRUE(d.TryGetValue(-5, v));
    EXPECT_EQ(v, "d");
    EXPECT_EQ(d.Count(), 1);
    // Key 0 is refused when adding, but asking whether it is present is allowed and answers false.
    EXPECT_THROW(d.Add(0, "x"), std::out_of_range);
    EXPECT_FALSE(d.ContainsKey(0));
    EXPECT_THROW(IntDictionary<int>(0), std::out_of_range);

    int calls = 0;
    d.Add(7, "e");
    // The dictionary holds two keys, -5 and 7. The callback returns true on its first call and
    // that ends the walk, so it runs once.
    d.Foreach([&](std::int32_t, std::string&) { return ++calls > 0; });
    EXPECT_EQ(calls, 1);
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
    EXPECT_FALSE(d.ContainsKey(7));
    // Clearing drops the entries but keeps the slots: the 16 requested above gave 32 and then 37.
    EXPECT_EQ(d.Capacity(), 37);
}

TEST(NativeIntIntDictionaryTest, RefusesKeyZeroEvenWhenEmpty) {
    NativeIntIntDictionary d(4, Allocator::Temp);
    // Starting from 9 shows that a failed lookup writes 0 into the result instead of leaving it
    // alone. Key 0 is different: it throws even on a lookup.
    std::int32_t v = 9;
    EXPECT_THROW(d.TryGetValue(0, v), std::out_of_range);
    EXPECT_FALSE(d.TryGetValue(3, v));
    EXPECT_EQ(v, 0);
    EXPECT_THROW(NativeIntIntDictionary(0, Allocator::Temp), std::out_of_range);
}

TEST(NonZeroTablesTest, SetGrowthAndDispose) {
    NonZeroIntSet two(2, Allocator::Temp);
    EXPECT_TRUE(two.Insert(9));
    // Three quarters of 2 is 1.5, so a single key already doubles the capacity to 4.
    EXPECT_EQ(two.Capacity(), 4);
    EXPECT_FALSE(two.Insert(9));
    EXPECT_EQ(two.Count(), 1);
    EXPECT_FALSE(two.Contains(0));

    NonZeroIntSet set(32, Allocator::Temp);
    // The limit for 32 slots is 24 keys: 23 fit, and the 24th insert doubles the table to 64. This
    // set grows by powers of two, not by primes.
    for (int k = 1; k < 24; ++k)
        set.Insert(k * 1000);
    EXPECT_EQ(set.Capacity(), 32);
    set.Insert(24000);
    EXPECT_EQ(set.Capacity(), 64);
    for (int k = 1; k <= 24; ++k)
        EXPECT_TRUE(set.Contains(k * 1000));
    set.Dispose();
    EXPECT_FALSE(set.IsValid());
    // Disposing a second time has no effect, while a lookup after disposal throws.
    set.Dispose();
    EXPECT_THROW(set.Contains(1000), std::logic_error);

    // A capacity of 1 still takes two keys: every probe finds an empty slot.
    NonZeroIntSet one(1, Allocator::Temp);
    EXPECT_TRUE(one.Insert(1));
    EXPECT_TRUE(one.Insert(2));
    // Inserting 0 throws, although Contains(0) above merely answers false.
    EXPECT_THROW(one.Insert(0), std::invalid_argument);
}

TEST(NonZeroTablesTest, MapsKeepTheFirstValue) {
    NonZeroIntMap<std::string> map(8, Allocator::Persistent);
    EXPECT_TRUE(map.Insert(4, "first"));
    // Unlike IntDictionary, a second insert under the same key leaves the stored value untouched.
    EXPECT_FALSE(map.Insert(4, "second"));
    std::string v;
    EXPECT_TRUE(map.TryGetValue(4, v));
    EXPECT_EQ(v, "first");
    // The variable still holds "first" from the lookup before, so the empty string afterwards
    // shows that a miss resets it.
    EXPECT_FALSE(map.TryGetValue(5, v));
    EXPECT_EQ(v, "");
    NonZeroLongLongMap wide(4, Allocator::Temp);
    // This key does not fit in 32 bits, and its low half alone is 1. Finding it again needs the
    // full 64-bit key.
    EXPECT_TRUE(wide.Insert(0x100000001LL, 7));
    std::int64_t w = 0;
    EXPECT_TRUE(wide.TryGetValue(0x100000001LL, w));
    EXPECT_EQ(w, 7);
    // Both results fit an exclusive-or of the two 32-bit halves: 1 with 1, and all ones with all
    // ones, give 0. The insert above shows that a key whose hash is 0 is still accepted; only the
    // key itself must not be 0.
    EXPECT_EQ(HashLong(0x100000001LL), 0);
    EXPECT_EQ(HashLong(-1), 0);
}

TEST(TypeDictionaryTest, GrowsAndReplaces) {
    TypeDictionary<int> d(1);
    EXPECT_EQ(d.Capacity(), 3);
    // The addresses serve as keys, so three separate objects are needed even though their values
    // are equal.
    static const int a = 0, b = 0, c = 0;
    EXPECT_TRUE(d.Add(&a, 1));
    EXPECT_TRUE(d.Add(&b, 2));
    EXPECT_EQ(d.Capacity(), 7);
    EXPECT_FALSE(d.Add(&a, 3));
    EXPECT_EQ(d.Count(), 2);
    int v = 0;
    EXPECT_TRUE(d.TryGetValue(&a, v));
    EXPECT_EQ(v, 3);
    EXPECT_FALSE(d.ContainsKey(&c));
    EXPECT_THROW(TypeDictionary<int>(0), std::out_of_range);
}

TEST(StrippedDictionaryTest, SizingFollowsExpandPrimeOfTheCount) {
    StrippedDictionary<int, int> d;
    EXPECT_EQ(d.Capacity(), 0);
    // Each pair is the first count that needs the next size. This dictionary grows only when it is
    // full: 3 entries fit in 3 slots, the 4th doubles to 6 and rounds up to 7, and the 8th takes
    // 14 up to 17.
    const std::pair<int, int> steps[] = {{1, 3}, {4, 7}, {8, 17}, {18, 37}, {38, 89}};
    int key = 0;
    for (const auto& [count, capacity] : steps) {
        while (key < count) {
            ++key;
            d.Set(key, key);
        }
        EXPECT_EQ(d.Capacity(), capacity) << count;
    }
    // An initial capacity is rounded up to a prime without being doubled first, so 10 gives 11.
    EXPECT_EQ((StrippedDictionary<int, int>(10).Capacity()), 11);
    EXPECT_THROW((StrippedDictionary<int, int>(-1)), std::out_of_range);
}

TEST(StrippedDictionaryTest, AddSetRemoveAndBulkCopies) {
    StrippedDictionary<std::string, int> d;
    for (int i = 0; i < 5; ++i)
        d.Add("k" + std::to_string(i), i);
    EXPECT_THROW(d.Add("k1", 9), std::invalid_argument);
    d.Set("k1", 10);
    EXPECT_EQ(d["k1"], 10);
    // Reading a missing key returns a default value and does not insert the key, so the count
    // below stays at 5.
    EXPECT_EQ(d["missing"], 0);
    EXPECT_EQ(d.Count(), 5);
    EXPECT_TRUE(d.ContainsValue(10));

    EXPECT_TRUE(d.Remove("k2"));
    EXPECT_FALSE(d.Remove("k2"));
    std::vector<std::pair<std::string, int>> pairs;
    // The returned number is the count of live pairs, while the vector is longer: 4 pairs in 5
    // elements. Callers must go by the returned number.
    EXPECT_EQ(d.GetData(pairs), 4);
    ASSERT_EQ(pairs.size(), 5u);
    EXPECT_EQ(pairs[0].first, "k0");
    EXPECT_EQ(pairs[1].first, "k1");
    EXPECT_EQ(pairs[2].first, "k3");
    EXPECT_EQ(pairs[3].first, "k4");
    // The freed entry 2 is reused: the new key takes its place in entry order.
    d.Add("new", 7);
    std::vector<std::string> keys;
    EXPECT_EQ(d.GetKeys(keys), 5);
    EXPECT_EQ(keys, (std::vector<std::string>{"k0", "k1", "new", "k3", "k4"}));
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
    EXPECT_FALSE(d.ContainsKey("k0"));

    UIntDictionary<int> u(0);
    // ReserveMore makes room for 20 further entries, and the next table prime is 23.
    u.ReserveMore(20);
    EXPECT_EQ(u.Capacity(), 23);
    // This key is above 2147483647, the largest signed 32-bit value, so it checks that unsigned
    // keys keep their full range.
    u.Set(4000000000u, 1);
    EXPECT_EQ(u[4000000000u], 1);
}

TEST(SimpleListTest, GrowthAndRemoval) {
    SimpleList<int> list;
    EXPECT_EQ(list.Capacity(), 32u);
    for (int i = 0; i < 33; ++i)
        list.Add(i);
    EXPECT_EQ(list.Capacity(), 64u);

    const std::vector<int> forty(40, 1), seventy(70, 1), thirtyTwo(32, 1);
    struct Case {
        const std::vector<int>* added;
        std::uint32_t capacity;
    };
    // 40 elements need more than 32 places, so the capacity doubles to 64. 70 exceed even the
    // doubled size, so it becomes exactly 70. 32 would fill the list completely, and that already
    // triggers doubling.
    for (const auto& c : {Case{&forty, 64}, Case{&seventy, 70}, Case{&thirtyTwo, 64}}) {
        SimpleList<int> fresh;
        fresh.AddArray(*c.added);
        EXPECT_EQ(fresh.Capacity(), c.capacity) << c.added->size();
    }
    // The optional count must lie between 1 and the length of the array, here 40.
    EXPECT_THROW(list.AddArray(forty, 0), std::out_of_range);
    EXPECT_THROW(list.AddArray(forty, 41), std::out_of_range);

    SimpleList<std::string> abc;
    abc.Add("a");
    abc.Add("b");
    abc.Add("c");
    abc.RemoveAt(0);
    EXPECT_EQ(abc.GetCount(), 2u);
    EXPECT_EQ(abc.GetAtIndex(0), "b");
    EXPECT_EQ(abc.GetAtIndex(1), "c");
    // Reads are checked against the capacity of 32, not the count of 2. Index 2 therefore returns
    // the emptied place left by the removal, and only index 32 throws. RemoveAt goes by the count.
    EXPECT_EQ(abc.GetAtIndex(2), "");
    EXPECT_THROW(abc.RemoveAt(2), std::out_of_range);
    EXPECT_THROW(abc.GetAtIndex(32), std::out_of_range);

    SimpleList<int, std::string> pairs;
    EXPECT_EQ(pairs.Capacity(), 64u);
    pairs.Add(1, "one");
    // Adding an array fills in the first values only and leaves the second ones at their defaults.
    pairs.AddArray(std::vector<int>{2});
    EXPECT_EQ(pairs.GetSecondAtIndex(1), "");
    pairs.RemoveAt(0);
    EXPECT_EQ(pairs.GetFirstAtIndex(0), 2);
}

TEST(ArrayStreamCopiesTest, CopiesInBufferSizedPieces) {
    // Ten bytes through a buffer of four take pieces of 4, 4 and 2, so the short last piece is
    // covered too.
    FileInterface::MemoryStream stream(std::vector<std::uint8_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    std::vector<std::uint8_t> block(10), buffer(4);
    NativeArrayExtensions::CopyFrom(block, stream, buffer);
    EXPECT_EQ(block, stream.Bytes());
    FileInterface::MemoryStream out;
    NativeArrayExtensions::CopyTo(std::span<const std::uint8_t>(), out, buffer);
    EXPECT_EQ(out.Length(), 0);
    NativeArrayExtensions::CopyTo(block, out, buffer);
    EXPECT_EQ(out.Bytes(), block);
    std::vector<std::uint8_t> tooLong(11);
    // The first copy left the stream at its end. After rewinding, ten bytes can be read and only
    // the eleventh is lacking.
    stream.SetPosition(0);
    EXPECT_THROW(NativeArrayExtensions::CopyFrom(tooLong, stream, buffer), TaggedSerialization::DamagedDataError);
}

// The ids a read notes: neighbours made together, and ids a whole table apart that land on the same slot, through
// growth and clears that keep the memory, against a set that cannot get it wrong.
TEST(ReadIdSet, AgreesWithASetThroughGrowthCollisionsAndClears) {
    TaggedSerialization::ReadIdSet ids;
    // The fixed seed makes each run ask the same questions.
    std::mt19937 random(3);
    std::size_t wrong = 0;
    for (int read = 0; read < 4; ++read) {
        std::unordered_set<Engine::ObjectId> expected;
        const Engine::ObjectId start = 1 + read * 70000;
        for (int i = 0; i < 3000; ++i) {
            // Two ids in three are neighbours; each third one is 4096 times its index away from
            // the start.
            const Engine::ObjectId id = i % 3 ? start + i : start + i * 4096; // some far apart, on shared slots
            wrong += ids.insert(id) != expected.insert(id).second;
            if (random() % 4 == 0) // asked again: already there
                wrong += ids.insert(id);
        }
        // Random steps of 1 to 997 mostly hit ids that were not inserted. The walk begins 5 below
        // the start, so in the first round it also asks about negative ids.
        for (Engine::ObjectId id = start - 5; id < start + 3000 * 4096 + 5; id += 1 + static_cast<int>(random() % 997))
            wrong += ids.contains(id) != expected.contains(id);
        for (Engine::ObjectId id : expected)
            wrong += !ids.contains(id);
        EXPECT_FALSE(ids.contains(0));
        // The expected set is new in each round while this one is reused, so an id left over from
        // an earlier round would count as wrong. The id asked for next was inserted at index 1.
        ids.clear();
        wrong += ids.contains(start + 1);
    }
    EXPECT_EQ(wrong, 0u);
}

} // namespace
} // namespace Mirrowen::SerializerContainers
