// The living room's robot vacuum and its gifts: the cloths on offer are the advert cloths still locked; a watched
// advert frees one at random and brings it out of the box onto the floor; the vacuum's gift counts three a day and
// hides when they are used up or no cloth is left; the dock's gift goes through its box once in 24 hours, reads its
// stored time back in its one fixed form and takes an unreadable one for none; the robot drives its round.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/device/date_time.hpp"
#include "engine/device/device.hpp"
#include "engine/device/preferences.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/wearables/outfit.hpp"
#include "features/adverts/placement/unlock_by_advert.hpp"
#include "features/rewards/unlock_tag.hpp"
#include "locations/apartment/living_room/robot_vacuum.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::DateTime;

// Writes one dress entry with a lock button as its child. Cloth("Dress", "apartment_party_dress",
// -5) makes a root object "Dress" at x -5 with a child "Dress lock" that points to that tag. The
// tests find the button by adding " lock" to the name, so the two have to stay in step. The spaces
// after each \n are the nesting of the entry.
std::string Cloth(const char* name, const char* tag, float x) {
    return std::string("- name: ") + name + "\n  use: wearables/dress\n  at: [" + std::to_string(x) +
           ", 2]\n  children:\n    - {name: " + name +
           " lock, layer: 8, BoxCollider2D: {size: [0.9, 0.7], isTrigger: true}, MWClickableObject: {actAsBackground: "
           "false}, UnlockClothAds: {objectTag: rewards/tags/" +
           tag + "}}\n";
}

// The order matters to the scripted draws below: in a full offer, 0 is the dress, 1 the pyjamas
// and 2 the overalls.
const std::string cloths = Cloth("Dress", "apartment_party_dress", -5) + Cloth("Pyjamas", "apartment_pyjamas", -3) +
                           Cloth("Overalls", "apartment_overalls", -1);

class RoombaTest : public LocationTest {
protected:
    // Preferences outlast a test, so the gifts' three stored values are deleted before the room is
    // built. The clock is fixed at 18 December 2026, 09:05, so that day counts and 24-hour spans
    // do not depend on when the test runs. The derived fixtures build their rooms after this, in
    // their own constructors.
    RoombaTest() {
        for (const char* key : {"RoombaDay", "UnlocksTodayInt", "RoombaGiftUnlockedTime"})
            Engine::Preferences::App().DeleteKey(key);
        On(DateTime(2026, 12, 18, 9, 5, 0, 0, Engine::DateKind::Utc));
        Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea);
        AllowError("feature data"); // no feature data here: the gifts keep their own maximum
    }
    // The clock and the network are set through static calls, so without this they would stay
    // replaced for whatever test comes next in the process.
    ~RoombaTest() override {
        DateTime::SetClockOverride(std::nullopt);
        Engine::Device::SetNetwork(std::nullopt);
    }
    static void On(const DateTime& when) { DateTime::SetClockOverride(when.Ticks()); }
    // Puts the given component line into a gift box at (3, 0). The line has to be a single entry,
    // since the text around it supplies the two spaces of indentation. The carpet is added as a
    // root object below the box, reached by the components as /Carpet.
    static std::string Gift(const char* component) {
        return std::string(R"(
- name: Gift
  at: [3, 0]
  )") + component +
               R"(
  children:
    - {name: Box, MWEObjectAnimation: {objects: [./Closed, ./Open]}, children: [{name: Closed}, {name: Open, active: false}]}
    - {name: Spawner, at: [0, 0.5]}
    - {name: Advert, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, UnlockRoombaAds: {objectTag: rewards/tags/apartment_vacuum_gift}}
- {name: Carpet, at: [0, -3]}
)";
    }
    // A cloth freed here is unlocked for good: locked again, so that the next test of this process starts with every
    // cloth locked.
    void TearDown() override {
        // Prefers the behaviour that keeps unlocks, and locks the tag directly when there is no
        // instance of it. Google Test runs this before the fixture's destructor, so the room still
        // stands here.
        Features::PersistentUnlockTagsBehaviour* unlocks = Features::PersistentUnlockTagsBehaviour::Instance();
        for (const Ref<Features::ObjectUniqueTag>& tag : Features::ObjectUniqueTag::Database().GetObjects())
            if (tag && tag->IsUnlocked()) {
                if (unlocks)
                    unlocks->Lock(*tag);
                else
                    tag->SetIsUnlocked(false);
            }
    }
    // Raises the button's "advert watched" event directly, so no advert is shown and no tap is
    // needed. It also works when the button is shrunk or hidden.
    void Watch() { Component<Features::UnlockRoombaAds>("Advert").OnRewardedAdShowedSuccesfully.Raise(); }
    // Out of the box and fallen to the floor below it (at y -3.4), or onto a cloth that lies there.
    bool OnTheCarpet(const char* cloth) {
        // The cloths start at y 2 and x between -5 and -1, so one that was never delivered fails
        // both on height and on side. One still inside the box fails on its parent.
        Engine::Transform& t = Named(cloth).GetTransform();
        return !t.IsChildOf(&Named("Gift").GetTransform()) && std::abs(t.Position().x - 3) < 0.5f &&
               t.Position().y < -1.5f;
    }
    bool Freed(const char* cloth) {
        return Component<Features::UnlockClothAds>(std::string(cloth) + " lock").IsUnlocked();
    }
    // Acts out the app going to the background and coming back. Each change gets a frame of its
    // own, so that the gifts notice both.
    void Resume() {
        world.SetPaused(true);
        Frames(1);
        world.SetPaused(false);
        Frames(1);
    }
};

class VacuumGiftTest : public RoombaTest {
protected:
    VacuumGiftTest() {
        Room(cloths + Gift("MWCRoombaGift: {roombaGift: ., giftBoxOpenAnimation: ./Box, unlockRoomba: ./Advert, "
                           "spawner: ./Spawner, floor: /Carpet}"));
        // Collects the text sent with each unlock, so the tests can check the number of gifts and
        // their order together.
        Component<MWCRoombaGift>("Gift").OnRoombaUnlocked.Add(&Component<MWCRoombaGift>("Gift"),
                                                              [this](const std::string& n) { counts.push_back(n); });
    }
    MWCRoombaGift& Vacuum() { return Component<MWCRoombaGift>("Gift"); }
    float Size() { return Named("Gift").GetTransform().LocalScale().x; }
    std::vector<std::string> counts;
};

TEST_F(VacuumGiftTest, OnlyTheClothsStillLockedAreOnOffer) {
    ASSERT_EQ(Vacuum().listtOfUnlockButtonsOnCloths.size(), 3u);
    Component<Features::UnlockClothAds>("Pyjamas lock").SetIsUnlocked(true);
    // The offer is a list built by this call, not a live view: the cloth unlocked just above
    // leaves it when it is built again. The two that remain keep their order.
    Vacuum().SetupMWEClothes();
    ASSERT_EQ(Vacuum().listtOfUnlockButtonsOnCloths.size(), 2u);
    EXPECT_EQ(Vacuum().listtOfUnlockButtonsOnCloths[0].Get(), &Component<Features::UnlockClothAds>("Dress lock"));
    EXPECT_EQ(Vacuum().listtOfUnlockButtonsOnCloths[1].Get(), &Component<Features::UnlockClothAds>("Overalls lock"));
}

TEST_F(VacuumGiftTest, EachAdvertBringsAChosenClothOutOntoTheFloorUpToThreeADay) {
    RunFor(1.6f);
    EXPECT_NEAR(Size(), 1, 1e-3);
    // Index 1 of the full offer picks the pyjamas. The draw has to be scripted before the advert,
    // because the choice is made when its event is raised.
    Engine::ScriptDraws({1});
    Watch();
    EXPECT_TRUE(Freed("Pyjamas"));
    const Ref<Features::ObjectUniqueTag> pyjamas = Component<Features::UnlockClothAds>("Pyjamas lock").objectTag;
    ASSERT_TRUE(pyjamas);
    EXPECT_TRUE(pyjamas->IsUnlocked()) << "the cloth is the child's for good, also after a restart";
    RunFor(2.5f);
    EXPECT_TRUE(OnTheCarpet("Pyjamas")) << "out of the box and onto the floor";
    EXPECT_EQ(Engine::Preferences::App().GetInt("UnlocksTodayInt"), 1);
    ASSERT_EQ(Vacuum().listtOfUnlockButtonsOnCloths.size(), 2u);

    Resume(); // a freed cloth is never on offer again
    EXPECT_EQ(Vacuum().listtOfUnlockButtonsOnCloths.size(), 2u);
    RunFor(1.6f);
    // With the pyjamas gone the offer is dress, overalls. The first 0 takes the dress, which
    // leaves the overalls at index 0 for the second.
    Engine::ScriptDraws({0, 0});
    Watch();
    RunFor(2.5f);
    Watch();
    RunFor(2.5f);
    EXPECT_TRUE(OnTheCarpet("Dress"));
    EXPECT_TRUE(OnTheCarpet("Overalls"));
    EXPECT_EQ(counts, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_NEAR(Named("Advert").GetTransform().LocalScale().x, 0, 1e-4) << "the day's last gift takes the button";
    RunFor(2.6f);
    EXPECT_NEAR(Size(), 0, 1e-3);

    // The three cloths and the day's three gifts ran out together, so this advert finds nothing to
    // give and must not report a fourth.
    Watch();
    RunFor(2.5f);
    EXPECT_EQ(counts.size(), 3u) << "no cloth left: an advert gives nothing";
}

TEST_F(VacuumGiftTest, ANewDayOfTheMonthBringsTheGiftBackWithItsCountReset) {
    RunFor(1.6f);
    for (int i = 0; i < 2; ++i) {
        // The same draw gives different cloths, because each freed one leaves the offer: first the
        // dress, then the pyjamas. Two gifts keep the count below the day's maximum.
        Engine::ScriptDraws({0});
        Watch();
        RunFor(2.5f);
    }
    EXPECT_EQ(Vacuum().UnlocksToday(), 2);
    // The stored day is a bare day of the month, so a month later on the 18th the count of 2 still
    // stands. On the 19th the numbers differ, and the count goes back to 0 with 19 stored. The
    // change is noticed on resume, hence the call after each new date.
    On(DateTime(2027, 1, 18, 9, 5, 0, 0, Engine::DateKind::Utc)); // the 18th again, a month on
    Resume();
    EXPECT_EQ(Vacuum().UnlocksToday(), 2);
    On(DateTime(2027, 1, 19, 9, 5, 0, 0, Engine::DateKind::Utc));
    Resume();
    EXPECT_EQ(Vacuum().UnlocksToday(), 0);
    EXPECT_EQ(Engine::Preferences::App().GetInt("RoombaDay"), 19);
    RunFor(1.6f);
    EXPECT_NEAR(Size(), 1, 1e-3) << "grown from nothing again";
}

class DockGiftTest : public RoombaTest {
protected:
    // Unlike the vacuum's gift, this entry has no link to the advert button, though the button is
    // still a child of the gift and its event still reaches the dock.
    DockGiftTest() {
        Room(cloths +
             Gift("MWCApartmentRoombaGift: {giftBoxOpenAnimation: ./Box, spawner: ./Spawner, floor: /Carpet}"));
    }
    MWCApartmentRoombaGift& Dock() { return Component<MWCApartmentRoombaGift>("Gift"); }
    static std::string StoredTime() { return Engine::Preferences::App().GetString("RoombaGiftUnlockedTime"); }
};

TEST_F(DockGiftTest, TheBoxDeliversOnceIn24HoursAndAnAdvertInBetweenFreesAClothWhereItLies) {
    Engine::ScriptDraws({0});
    Watch();
    RunFor(3);
    EXPECT_TRUE(OnTheCarpet("Dress"));
    EXPECT_TRUE(Dock().GiftBoxOpened());
    EXPECT_EQ(StoredTime(), "12/18/2026 09:05:00");

    // One hour later is within the 24, so the box stays out of it. The offer is now pyjamas,
    // overalls, and index 0 frees the pyjamas in place. The stored time must not move, or each
    // such advert would push the next delivery back.
    On(DateTime(2026, 12, 18, 10, 5, 0, 0, Engine::DateKind::Utc));
    Engine::ScriptDraws({0});
    Watch();
    RunFor(2);
    EXPECT_TRUE(Freed("Pyjamas"));
    EXPECT_FALSE(OnTheCarpet("Pyjamas")) << "freed where it lies";
    EXPECT_EQ(StoredTime(), "12/18/2026 09:05:00");
    EXPECT_EQ(Dock().listtOfUnlockButtonsOnCloths.size(), 1u) << "and off the offer";

    // One minute more than 24 hours after the stored 09:05 on the 18th, so the box delivers again
    // and stores the new time. The overalls were the last locked cloth, which is why the button
    // goes too.
    On(DateTime(2026, 12, 19, 9, 6, 0, 0, Engine::DateKind::Utc));
    Engine::ScriptDraws({0});
    Watch();
    RunFor(3);
    EXPECT_TRUE(OnTheCarpet("Overalls"));
    EXPECT_EQ(StoredTime(), "12/19/2026 09:06:00");
    EXPECT_FALSE(Named("Advert").ActiveSelf()) << "no cloth left, no advert offered";
}

TEST_F(DockGiftTest, TheStoredTimeIsReadInItsOneFormAndAnythingElseCountsAsNone) {
    // The clock stands at 12/18/2026 09:05. Exactly 24 hours back still counts as recent, and one
    // minute more does not. A time 24 hours ahead counts too. The rest must be refused without an
    // error: another order or separator, a twelve-hour clock, a month 13, a 30 February and an
    // empty text.
    struct Case {
        const char* text;
        bool recent;
    } cases[] = {
        {"12/18/2026 08:05:00", true},
        {"12/17/2026 09:05:00", true},
        {"12/17/2026 09:04:00", false},
        {"12/19/2026 09:05:00", true}, // a clock set back: still within the day
        {"18.12.2026 08:05:00", false},
        {"12/18/2026 8:05 AM", false},
        {"13/01/2026 08:05:00", false},
        {"02/30/2026 08:05:00", false},
        {"", false},
    };
    for (const Case& c : cases) {
        Engine::Preferences::App().SetString("RoombaGiftUnlockedTime", c.text);
        EXPECT_EQ(Dock().VerifyGiftUnlockInterval(), c.recent) << c.text;
    }
    // Month comes before day and each part is padded to its full width, the same form the reading
    // above insists on. A local time is written as it stands, with no shift of hours.
    EXPECT_EQ(MWCApartmentRoombaGift::FormatTime(DateTime(2026, 3, 4, 5, 6, 7, 0, Engine::DateKind::Local)),
              "03/04/2026 05:06:07");
}

class RobotDriveTest : public LocationTest {};

TEST_F(RobotDriveTest, ALapOfThreeStopsTakesElevenSecondsAndLowerIsDrawnInFront) {
    Room(R"(
- {name: Robot, at: [0, 0], SortingGroup: {}, MWCApartmentRoombaMovement: {coordinates: [[2, 0, 0], [4, -2, 0], [0, 1, 0]]}}
)");
    Engine::Transform& t = Named("Robot").GetTransform();
    // The checks fall at 0.4, 3.7, 7.2, 10.7 and 13 seconds. They fit drives of three seconds with
    // half-second rests between: the stops are reached at 3.5, 7 and 10.5, so each check lands
    // inside a rest, and three drives with four rests make the 11-second lap.
    RunFor(0.4f);
    EXPECT_NEAR(t.LocalPosition().x, 0, 1e-3) << "a half-second's rest first";
    RunFor(3.3f);
    EXPECT_NEAR(t.LocalPosition().x, 2, 1e-3);
    RunFor(3.5f);
    EXPECT_NEAR(t.LocalPosition().x, 4, 1e-3);
    EXPECT_NEAR(t.LocalPosition().y, -2, 1e-3);
    // Taken at y -2, the lowest stop. At y 1 the order must be smaller, since a higher order is
    // drawn in front and the robot nearer the bottom has to cover what stands behind it.
    const int low = Component<Engine::SortingGroup>("Robot").sortingOrder;
    RunFor(3.5f);
    EXPECT_NEAR(t.LocalPosition().y, 1, 1e-3);
    EXPECT_LT(Component<Engine::SortingGroup>("Robot").sortingOrder, low);
    RunFor(2.3f); // 13 s: the lap of 11 s, the rest, then half-way to the first stop
    // The second lap leaves the last stop at x 0 after its rest, at 11.5 seconds. By 13 it has
    // driven 1.5 of 3 seconds towards x 2, so it is near x 1; the wider tolerance allows for the
    // robot being in motion.
    EXPECT_NEAR(t.LocalPosition().x, 1, 0.1f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
