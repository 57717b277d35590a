/*
 * Checks which apps of the family can be found and launched, without starting a real one. The
 * tests put a FamilyPlatform with an installed list of their own in place of the engine's
 * platform, call GPSAppHandler, and look at the locations that reached the launcher callback. The
 * platform and the app identifier are shared by the whole engine, so they are put back after each
 * test. The last test goes through StartAsFamilyApp instead, which sets both itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/device.hpp"
#include "features/travel/app_launching.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Features {
namespace {

class AppLaunchingTest : public Testing::WorldTest {
protected:
    void SetUp() override {
        Testing::WorldTest::SetUp();
        Use({"org.mirrowen.house", "org.mirrowen.triptown"});
    }
    void TearDown() override {
        // The platform's callback points at this fixture, so it is replaced while the fixture
        // still lives.
        Engine::Platform::Set(nullptr);
        Engine::App::SetIdentifier("com.mirrowen.game");
        Testing::WorldTest::TearDown();
    }
    // Each call replaces the whole installed list, the one from SetUp included, but leaves
    // launched as it is. The starts flag is what the launcher answers.
    void Use(std::vector<std::string> installed, bool starts = true) {
        Engine::Platform::Set(std::make_unique<FamilyPlatform>(
            std::move(installed),
            [this, starts](const FamilyApp& app) {
                launched.emplace_back(app.location);
                return starts;
            },
            false));
    }
    std::vector<std::string> launched;
};

// Only a well-formed package id of the family that is installed reaches the launcher, as its location.
TEST_F(AppLaunchingTest, OnlyAnInstalledAppOfTheFamilyIsLaunched) {
    Use({"org.mirrowen.house", "org.mirrowen.triptown", "com.other.game", "org.mirrowen.triptown;x"});
    struct Case {
        const char* id;
        bool launches;
    };
    for (const Case& c : std::vector<Case>{{"org.mirrowen.triptown", true},
                                           {"org.mirrowen.airport", false},    // of the family, not built
                                           {"com.other.game", false},          // installed, but not of the family
                                           {"org.mirrowen.triptown;x", false}, // malformed, though "installed"
                                           {"org.mirrowen.trip", false},       // the beginning of one
                                           {"", false},
                                           {"../org.mirrowen.house", false}}) {
        SCOPED_TRACE(c.id);
        launched.clear();
        EXPECT_EQ(GPSAppHandler::OpenApplication(c.id), c.launches);
        // A refused id must leave this empty: a false result is not enough if the launcher was
        // asked all the same.
        EXPECT_EQ(launched, c.launches ? std::vector<std::string>{"trip_town"} : std::vector<std::string>{});
    }
}

TEST_F(AppLaunchingTest, ALaunchThatStartsNothingIsNoLaunch) {
    Use({"org.mirrowen.triptown"}, false);
    EXPECT_FALSE(GPSAppHandler::OpenApplication("org.mirrowen.triptown"));
    // The launcher was asked exactly once, so the false above is its own answer and not a refusal
    // before it.
    EXPECT_EQ(launched.size(), 1u);
}

// The installed list holds the names that contain the family's prefix; a test of it needs the exact name.
TEST_F(AppLaunchingTest, TheInstalledListIsTheFamilysAndMatchesExactly) {
    Use({"org.mirrowen.house", "com.org.mirrowen.extra", "org.mirrowenhouse", "com.other.game"});
    GPSAppHandler::GetInstalledApplications();
    // The dot belongs to the prefix: org.mirrowenhouse lacks it and is left out, while
    // com.org.mirrowen.extra has the prefix in its middle and stays.
    EXPECT_EQ(GPSAppHandler::InstalledApplications(),
              (std::vector<std::string>{"org.mirrowen.house", "com.org.mirrowen.extra"}));
    EXPECT_TRUE(GPSAppHandler::CheckIfGameIsInstalled("org.mirrowen.house"));
    EXPECT_FALSE(GPSAppHandler::CheckIfGameIsInstalled("org.mirrowen.hous"));
    EXPECT_FALSE(GPSAppHandler::CheckIfGameIsInstalled("org.mirrowenhouse"));
}

TEST_F(AppLaunchingTest, PlayingALocationMakesItTheAppAndTheBuiltLocationsTheInstalledApps) {
    // Says which locations are built. It knows both, yet trip_town is listed only when the fifth
    // argument is true.
    const auto held = [](std::string_view location) { return location == "house" || location == "trip_town"; };
    StartAsFamilyApp("trip_town", held, {}, false);
    EXPECT_EQ(Engine::App::Identifier(), "org.mirrowen.triptown");
    EXPECT_EQ(Engine::Platform::Current().InstalledApps(), std::vector<std::string>{"org.mirrowen.house"})
        << "the game reaches no place for the tests";
    StartAsFamilyApp("trip_town", held, {}, false, true);
    EXPECT_EQ(Engine::Platform::Current().InstalledApps(),
              (std::vector<std::string>{"org.mirrowen.house", "org.mirrowen.triptown"}));
    EXPECT_FALSE(Engine::Platform::Current().LaunchApp("org.mirrowen.house")); // no launcher: nothing starts
    // A location without an app leaves the identifier as the calls above set it, while the
    // installed list is still replaced, here by an empty one.
    StartAsFamilyApp("castle", {}, {}, false);
    EXPECT_EQ(Engine::App::Identifier(), "org.mirrowen.triptown");
    EXPECT_TRUE(Engine::Platform::Current().InstalledApps().empty());
}

} // namespace
} // namespace Mirrowen::Features
