/*
 * Checks how ShareInformation records compare with each other and how one is turned into text and
 * into a file name, with Record() building them from an origin, an object id and an optional
 * static id.
 */
#include <gtest/gtest.h>

#include "core/sharing/share_information.hpp"

namespace Mirrowen::Core {
namespace {

ShareInformation Record(const char* origin, int id, int staticId = 0) {
    ShareInformation r;
    r.originGame = origin;
    r.objectID = id;
    r.staticObjectID = staticId;
    return r;
}

TEST(ShareInformationTest, AStaticIdentifierStandsForTheObjectWhenEitherHasOne) {
    struct Case {
        ShareInformation a, b;
        bool equal;
    };
    // A static id of 0 means none. With 5 on both sides the records are equal although origin and
    // id differ; with 5 on one side they differ although origin and id agree.
    for (const Case& c : {
             Case{Record("a", 1, 5), Record("b", 2, 5), true},
             Case{Record("a", 3, 5), Record("a", 3, 0), false},
             Case{Record("a", 3), Record("b", 3), false},
             Case{Record("a", 3), Record("a", 3), true},
         }) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.ToString() << " " << c.b.ToString();
        EXPECT_EQ(c.a.Equals(&c.b), c.equal);
    }
    EXPECT_FALSE(Record("a", 3).Equals(nullptr));
}

TEST(ShareInformationTest, TheNameKeepsTheOriginButNoOriginLeadsOutOfTheSharedFolder) {
    EXPECT_EQ(ShareInformation{}.ToString(), "_-1");
    struct Case {
        const char* origin;
        const char* file; // "" refused
    };
    for (const Case& c : {Case{"house", "house_7.prefab"}, Case{"../house", ""}, Case{"a/b", ""}, Case{"a\\b", ""},
                          Case{"..", ""}, Case{"", ""}, Case{"fire.station", "fire.station_7.prefab"}}) {
        const ShareInformation r = Record(c.origin, 7);
        EXPECT_EQ(r.ToString(), std::string(c.origin) + "_7") << "the text is kept as it came";
        // A refused origin gives no file name at all, which value_or turns into the "" of the
        // table. A dot inside the name is accepted.
        EXPECT_EQ(r.RestoreFileName().value_or(""), c.file) << c.origin;
    }
}

} // namespace
} // namespace Mirrowen::Core
