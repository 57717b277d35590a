#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "features/travel/family_apps.hpp"

namespace Mirrowen::Features {
namespace {

// Only the plain form of a package id is accepted: nothing a shell, a path or an address could read more into.
TEST(FamilyAppsTest, OnlyWellFormedPackageIdsPass) {
    for (const char* good : {"org.mirrowen.house", "a.b", "org.mirrowen.trip_town2"})
        EXPECT_TRUE(IsWellFormedPackageId(good)) << good;
    for (const char* bad : {"", "house", "org..house", ".org.house", "org.house.", "Org.mirrowen.house",
                            "org.mirrowen.9house", "org.mirrowen.house;rm -rf", "org.mirrowen.house ",
                            "org/mirrowen/house", "org.mirrowen.h\xc3\xa9", "org.mirrowen.-x", "org.mirrowen._x"})
        EXPECT_FALSE(IsWellFormedPackageId(bad)) << bad;
    EXPECT_FALSE(IsWellFormedPackageId("a." + std::string(99, 'b')));
    EXPECT_TRUE(IsWellFormedPackageId("a." + std::string(98, 'b')));
}

TEST(FamilyAppsTest, FamilyPackagesAreTheTablesLinesOnly) {
    EXPECT_TRUE(IsFamilyPackage("org.mirrowen.house"));
    EXPECT_FALSE(IsFamilyPackage("org.mirrowen.castle")); // of the family's form, but no such location
    EXPECT_FALSE(IsFamilyPackage("org.other.house"));
    EXPECT_FALSE(IsFamilyPackage("org.mirrowen.house.extra"));
}

// Every line is well formed, of the family, and unique in location and package id, so the map's pins and the launch
// never mix two locations up; the house is the first.
TEST(FamilyAppsTest, TheTableIsConsistent) {
    std::set<std::string_view> locations, packages;
    for (const FamilyApp& app : FamilyApps) {
        EXPECT_TRUE(IsFamilyPackage(app.packageId)) << app.packageId;
        EXPECT_TRUE(locations.insert(app.location).second) << app.location;
        EXPECT_TRUE(packages.insert(app.packageId).second) << app.packageId;
        EXPECT_EQ(FamilyAppOfLocation(app.location), &app);
        EXPECT_EQ(FamilyAppOfPackage(app.packageId), &app);
    }
    EXPECT_EQ(FamilyApps.front().location, "house");
    EXPECT_EQ(FamilyAppOfLocation("castle"), nullptr);
}

TEST(FamilyAppsTest, TheBuiltAppsAreTheLocationsTheBuildHolds) {
    const auto built = BuiltFamilyApps([](std::string_view location) { return location != "airport"; });
    EXPECT_EQ(built.front(), "org.mirrowen.house");
    EXPECT_EQ(std::count(built.begin(), built.end(), "org.mirrowen.airport"), 0);
    EXPECT_EQ(std::count(built.begin(), built.end(), "org.mirrowen.triptown"), 0) << "a place for the tests only";
    EXPECT_EQ(built.size(), FamilyApps.size() - 2);
    const auto forTests = BuiltFamilyApps([](std::string_view location) { return location != "airport"; }, true);
    EXPECT_EQ(std::count(forTests.begin(), forTests.end(), "org.mirrowen.triptown"), 1);
    EXPECT_EQ(forTests.size(), FamilyApps.size() - 1);
    EXPECT_TRUE(BuiltFamilyApps({}).empty());
}

} // namespace
} // namespace Mirrowen::Features
