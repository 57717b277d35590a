// The step's sort of touching contacts by pair: whichever way it takes (insertion for a few, small keys for a room's
// identifiers, bytes of the whole keys for identifiers spread apart), the pairs come in order and each pair's contacts
// in the order Box2D listed them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/physics/box2d/step_lists.hpp"

namespace Mirrowen::Engine {
namespace {

// Contacts of the given pairs, each told apart by its place in the list (kept in place of a contact's address).
std::vector<FoundContact> Contacts(const std::vector<std::pair<ObjectId, ObjectId>>& pairs) {
    std::vector<FoundContact> list;
    for (std::size_t i = 0; i < pairs.size(); ++i)
        list.push_back(
            {PairKey(pairs[i].first, pairs[i].second), reinterpret_cast<b2Contact*>(i + 1), {}, nullptr, nullptr, {}});
    return list;
}

// Pairs among `count` contacts over identifiers from `least` on, `step` apart, with repeated pairs among them: a
// room's contacts come in no order, and a pair of several pieces has several.
std::vector<std::pair<ObjectId, ObjectId>> Pairs(std::size_t count, std::uint32_t least, std::uint32_t step,
                                                 std::uint32_t ids) {
    std::vector<std::pair<ObjectId, ObjectId>> pairs;
    std::uint32_t x = 12345;
    for (std::size_t i = 0; i < count; ++i) {
        x = x * 1103515245u + 12345u;
        const std::uint32_t a = (x >> 8) % ids;
        x = x * 1103515245u + 12345u;
        const std::uint32_t b = (x >> 8) % ids;
        const auto id = [&](std::uint32_t k) { return static_cast<ObjectId>(least + k * step); };
        pairs.emplace_back(id(a), id(a == b ? (b + 1) % ids : b));
        if (i % 7 == 3) // the same pair again, later in the list
            pairs.push_back(pairs[pairs.size() / 2]);
    }
    return pairs;
}

TEST(ContactSort, PairsInOrderAndEachPairInBox2DsOrder) {
    struct Case {
        const char* what;
        std::vector<std::pair<ObjectId, ObjectId>> pairs;
        bool sortsTheList; // the sort of whole keys, which orders the list itself
    };
    const Case cases[] = {
        {"none", {}, false},
        {"one", {{4, 9}}, false},
        {"a few, by insertion", Pairs(40, 100, 1, 12), false},
        {"a room's identifiers, on small keys", Pairs(3000, 5000, 1, 600), false},
        {"identifiers far apart that still fit the small keys", Pairs(3000, 1, 1u << 12, 256), false},
        {"a single pair many times", std::vector<std::pair<ObjectId, ObjectId>>(200, {7, 8}), false},
        // Identifiers more than 2^26 apart on both sides, as after the count of identifiers wraps: the small keys
        // and the places no longer fit 64 bits.
        {"identifiers spread apart, on whole keys", Pairs(3000, 3, 1u << 23, 256), true},
        {"identifiers past the sign bit", Pairs(500, 0x7FFFFF00u, 1u << 22, 200), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<FoundContact> list = Contacts(c.pairs), scratch;
        std::vector<FoundContact> expected = list;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const FoundContact& x, const FoundContact& y) { return x.key < y.key; });
        std::vector<std::uint64_t> order, orderScratch;
        const std::vector<FoundContact> before = list;
        const std::uint64_t mask = SortByKey(list, scratch, order, orderScratch);
        ASSERT_EQ(order.size(), list.size());
        std::vector<const b2Contact*> got, want;
        for (const std::uint64_t at : order)
            got.push_back(list[at & mask].contact);
        for (const FoundContact& f : expected)
            want.push_back(f.contact);
        EXPECT_EQ(got, want);
        // The small keys leave the list as it was and give places into it; the whole keys sort the list itself.
        for (std::size_t i = 0; i < list.size(); ++i)
            if (c.sortsTheList)
                EXPECT_EQ(order[i] & mask, i);
            else
                EXPECT_EQ(list[i].contact, before[i].contact);
    }
}

TEST(ContactSort, WholeKeysSortTheListByPair) {
    // Identifiers scattered over every byte (the step wraps), so that each pass of the byte sort moves the list.
    std::vector<std::pair<ObjectId, ObjectId>> pairs = Pairs(1000, 1, 0x9E3779B1u, 100);
    std::vector<FoundContact> list = Contacts(pairs), scratch;
    std::vector<FoundContact> expected = list;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const FoundContact& x, const FoundContact& y) { return x.key < y.key; });
    SortByKeyBytes(list, scratch);
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].key, expected[i].key) << i;
        EXPECT_EQ(list[i].contact, expected[i].contact) << i;
    }
}

} // namespace
} // namespace Mirrowen::Engine
