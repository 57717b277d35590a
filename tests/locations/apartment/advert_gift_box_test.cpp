// The boys' room's advert gift box: online with a hidden gift left it grows in on its first day; a watched advert
// pays seven hearts into each heart currency, counts the day's opening and closes the box until another day of the
// month; it pays even when it started offline; and the first entry of its room drops it in once.
#include <gtest/gtest.h>

#include "core/camera/mw_camera_manager.hpp"
#include "engine/device/date_time.hpp"
#include "engine/device/device.hpp"
#include "engine/device/preferences.hpp"
#include "engine/object/transform.hpp"
#include "features/adverts/placement/unlock_by_advert.hpp"
#include "features/rewards/currency.hpp"
#include "locations/apartment/boys_room/advert_gift_box.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::DateTime;

class AdvertGiftBoxTest : public LocationTest {
protected:
    // Preferences outlast a single test, so the day and count left by an earlier one are deleted
    // before a box can read them. The clock and the network are fixed for the same reason: the box
    // depends on both.
    AdvertGiftBoxTest() {
        Engine::Preferences::App().DeleteKey("TestBoxDay");
        Engine::Preferences::App().DeleteKey("TestBoxCount");
        On(2026, 12, 5);
        Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea);
    }
    // Both overrides are global and would otherwise reach the tests that run after this one.
    ~AdvertGiftBoxTest() override {
        DateTime::SetClockOverride(std::nullopt);
        Engine::Device::SetNetwork(std::nullopt);
    }
    static void On(int year, int month, int day) {
        // Noon UTC keeps the same date in local time for any offset under twelve hours.
        DateTime::SetClockOverride(DateTime(year, month, day, 12, 0, 0, 0, Engine::DateKind::Utc).Ticks());
    }
    void Box() {
        // The hidden gift is inactive, yet it counts as one still to be found, and without it the
        // box would not show. The inner Box starts at scale 0, so any size it has later was grown
        // by the code under test.
        LoadRoom(R"(
- {name: Hidden gift, active: false, MWGiftItem: {type: Nothing}}
- name: Gift box
  at: [0, -2]
  MWCApartmentAdGiftBox: {giftbox: ./Box, giftBoxDay: TestBoxDay, giftBoxName: TestBoxCount, roomName: Boys' room, animationYStartCoordinate: 3, animationYEndCoordinate: -2, maximumGifts: 1}
  children:
    - name: Box
      scale: 0
      children:
        - {name: Advert, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, UnlockGiftAds: {objectTag: rewards/tags/apartment_advert_box}}
)");
        auto& box = Component<MWCApartmentAdGiftBox>("Gift box");
        // The currencies are the fixture's own, so their amounts can be read directly. The
        // listener also notes each payment in turn, since the amounts alone would not tell which
        // came first.
        box.heartOrlan = Ref<Features::CurrencyType>(&orlan);
        box.heartShared = Ref<Features::CurrencyType>(&shared);
        box.CurrencyChanged.Add(&box, [this](Ref<Features::CurrencyType> c, int amount) {
            paid.push_back({c.Get(), amount});
        });
        Frames(2);
    }
    MWCApartmentAdGiftBox& GiftBox() { return Component<MWCApartmentAdGiftBox>("Gift box"); }
    float Size() { return Named("Box").GetTransform().LocalScale().x; }
    // Raises the event of a successfully shown advert; no advert is played.
    void Watch() { Component<Features::UnlockGiftAds>("Advert").OnRewardedAdShowedSuccesfully.Raise(); }
    // Coming back from a pause makes the box look again at the date, the network and the hidden
    // gifts. Tests change one of these first and call this afterwards, or the box would not
    // notice.
    void Resume() {
        world.SetPaused(true);
        Frames(1);
        world.SetPaused(false);
        Frames(1);
    }
    // -1 stands for a key that was never written, which keeps it apart from a stored count of 0.
    static int Stored(const char* key) { return Engine::Preferences::App().GetInt(key, -1); }

    Features::CurrencyType orlan, shared;
    std::vector<std::pair<Features::CurrencyType*, int>> paid;
};

TEST_F(AdvertGiftBoxTest, OnItsFirstDayTheBoxGrowsInAndAnAdvertPaysSevenHeartsEachThenItClosesForTheDay) {
    Box();
    EXPECT_EQ(Stored("TestBoxDay"), 5);
    EXPECT_EQ(Stored("TestBoxCount"), 0);
    RunFor(1.6f);
    EXPECT_NEAR(Size(), 1, 1e-3);

    Watch();
    // 0.3 s and then 0.5 s lie on either side of the 0.4 s delay.
    RunFor(0.3f);
    EXPECT_TRUE(paid.empty()) << "the hearts come 0.4 s after the advert";
    RunFor(0.2f);
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[0], std::make_pair(&orlan, 7)) << "the game's own hearts first";
    EXPECT_EQ(paid[1], std::make_pair(&shared, 7));
    EXPECT_EQ(orlan.Amount(), 7);
    EXPECT_EQ(shared.Amount(), 7);
    // Two seconds until the box closes, then 1.6 s to shrink, the same time the tests allow it to
    // grow.
    RunFor(2 + 1.6f);
    EXPECT_NEAR(Size(), 0, 1e-3) << "closed and shrunk away";
    EXPECT_EQ(Stored("TestBoxCount"), 1);
    EXPECT_EQ(GiftBox().UnlocksToday(), 1);

    Resume();
    RunFor(1.6f);
    EXPECT_NEAR(Size(), 0, 1e-3) << "the same day";
    // Only the day of the month is stored, so 5 December and 5 January both read as 5 and the box
    // stays shut; the 6th differs and opens it.
    On(2027, 1, 5); // the same day of another month is the same day
    Resume();
    RunFor(1.6f);
    EXPECT_NEAR(Size(), 0, 1e-3);
    On(2027, 1, 6);
    Resume();
    EXPECT_EQ(Stored("TestBoxDay"), 6);
    EXPECT_EQ(GiftBox().UnlocksToday(), 0) << "the count in memory is reset with the stored one";
    RunFor(1.6f);
    EXPECT_NEAR(Size(), 1, 1e-3);
}

TEST_F(AdvertGiftBoxTest, ABoxStartedOfflineShowsOnceOnlineAndPaysForItsAdvert) {
    Engine::Device::SetNetwork(Engine::NetworkKind::None);
    Box();
    RunFor(1.6f);
    EXPECT_NEAR(Size(), 0, 1e-3);
    Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea);
    // The new network state is picked up here, on the return from the pause.
    Resume();
    RunFor(1.6f);
    EXPECT_NEAR(Size(), 1, 1e-3);
    Watch();
    RunFor(0.5f);
    EXPECT_EQ(shared.Amount(), 7);
}

TEST_F(AdvertGiftBoxTest, NoHiddenGiftLeftHidesTheBox) {
    Box();
    RunFor(1.6f);
    // This was the only hidden gift, so none is left when the box next looks.
    Engine::DestroyImmediate(Named("Hidden gift"));
    Resume();
    RunFor(1.6f);
    EXPECT_NEAR(Size(), 0, 1e-3);
}

TEST_F(AdvertGiftBoxTest, TheFirstEntryOfItsRoomWhileItMayShowDropsItInOnce) {
    Box();
    Engine::Transform& t = GiftBox().GetTransform();
    Engine::Device::SetNetwork(Engine::NetworkKind::None);
    EnterRoom("Boys' room");
    // The name has to equal the box's roomName, since entering any other room is not its concern.
    Core::RoomInformations room;
    room.RoomName = "Boys' room";
    Core::MWCameraManager::Instance->onRoomAfterChanged(room);
    Frames(2);
    EXPECT_NEAR(t.LocalPosition().y, -2, 1e-3) << "offline: no drop, and the next entry may still drop it";
    Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea);
    // The same entry again without a pause in between, so the network has to be read at the moment
    // of entering.
    Core::MWCameraManager::Instance->onRoomAfterChanged(room);
    Frames(2);
    EXPECT_NEAR(t.LocalPosition().y, 3, 1e-3) << "lifted to the start of the drop";
    RunFor(1.9f);
    EXPECT_NEAR(t.LocalPosition().y, -2, 1e-3);
    EXPECT_NEAR(t.LocalScale().x, 1, 1e-3);
    // A second drop would have lifted the box to 3 within two frames, as the first one did, so
    // finding it at -2 shows that none began.
    Core::MWCameraManager::Instance->onRoomAfterChanged(room);
    Frames(2);
    EXPECT_NEAR(t.LocalPosition().y, -2, 1e-3) << "once a scene";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
