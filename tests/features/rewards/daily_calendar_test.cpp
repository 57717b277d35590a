// The daily calendar over days of the device's clock: hearts counted in step by step and paying exactly the day's
// count, an interrupted count that goes on without paying twice, the hidden-object day that slides the camera, a
// week after which it never opens again, and the days and rooms on which it stays closed.
#include <gtest/gtest.h>

#include "core/camera/camera_fixture.hpp"
#include "core/objects/mw_identifier.hpp"
#include "engine/device/date_time.hpp"
#include "engine/device/preferences.hpp"
#include "features/rewards/daily_calendar.hpp"
#include "features/rewards/daily_calendar_look.hpp"

namespace Mirrowen::Features::Testing {
namespace {

using Engine::DateTime;

struct CalendarTest : Core::Testing::CameraTest {
    CurrencyType* hearts = new CurrencyType();
    Core::ScriptableIntValue* day = new Core::ScriptableIntValue();
    Core::ScriptableIntValue* yearDay = new Core::ScriptableIntValue();
    DayRewardPanel* panel = nullptr;
    Engine::Button* collect = nullptr;
    Engine::Button* close = nullptr;
    std::vector<int> steps; // each change of the hearts
    DateTime today{2026, 3, 10, 12};

    CalendarTest() {
        StartGame();
        SetClock(today);
        yearDay->SetValue(-1);
        Engine::Preferences::App().DeleteKey(DayRewardPanel::HeartsKey);
        hearts->OnAmountChanged.Add(nullptr, [this](Ref<CurrencyType>, int amount) {
            steps.push_back(amount - last);
            last = amount;
        });
    }
    ~CalendarTest() override {
        DateTime::SetClockOverride(std::nullopt);
        Engine::Preferences::App().DeleteKey(DayRewardPanel::HeartsKey);
    }
    void SetClock(DateTime d) {
        today = d;
        DateTime::SetClockOverride(d.Ticks());
    }

    // A panel of seven days: hearts by the given counts, or a hidden object where the count is negative (its id).
    void Panel(std::vector<int> days, int startDay = 1) {
        day->SetValue(startDay);
        auto& o = Make("Calendar");
        o.SetActive(false);
        auto& look = Make("Look", &o);
        look.Add<Core::GameObjectVisibilityController>();
        auto& control = o.Add<Core::RefCountedVisibilityControl>();
        control._controllerGameObject = Ref<Engine::SceneObject>(&look);
        panel = &o.Add<DayRewardPanel>();
        panel->_visibilityControl = Ref<Core::RefCountedVisibilityControl>(&control);
        panel->_currentDayValue = Ref<Core::ScriptableIntValue>(day);
        panel->_yearDay = Ref<Core::ScriptableIntValue>(yearDay);
        panel->heartCurrency = Ref<CurrencyType>(hearts);
        panel->specialRoomsToIgnore = {"Attic"};
        collect = &Make("Collect", &look).Add<Engine::Button>();
        close = &Make("Close", &o).Add<Engine::Button>();
        panel->collectButton = Ref<Engine::Button>(collect);
        panel->closeButton = Ref<Engine::Button>(close);
        for (int i = 0; i < static_cast<int>(days.size()); ++i) {
            auto& slot = Make("Day " + std::to_string(i + 1), &look);
            if (days[i] >= 0) {
                auto& h = slot.Add<DayRewardGiftHeart>();
                h.heartsCount = days[i];
                panel->gifts.emplace_back(&h);
            } else {
                auto& item = slot.Add<DayRewardGiftItem>();
                item.item._objectId = -days[i];
                panel->gifts.emplace_back(&item);
            }
        }
        o.SetActive(true);
        Frames(2);
    }
    void Enter(const char* room) {
        camera->GoToRoom(room, 0.5f, 0);
        Frames(2);
    }
    // Enters a room, waits for the panel, and collects; false when it never opened.
    bool OpenAndCollect(const char* room = "Kitchen") {
        Enter(room);
        RunFor(1.2f);
        if (!panel->IsVisible())
            return false;
        collect->OnClick.Raise();
        RunFor(7);
        return true;
    }
    int last = 0;
};

TEST_F(CalendarTest, HeartsAreCountedInStepByStepAndPayExactlyTheDaysCount) {
    struct Case {
        int count, alreadyPaid;
        std::vector<int> steps;
    };
    const std::vector<Case> cases{
        {50, 0, {10, 10, 10, 10, 10}},    {15, 0, std::vector<int>(15, 1)},  {21, 0, {4, 4, 4, 4, 4, 1}},
        {53, 0, {10, 10, 10, 10, 10, 3}}, {50, 30, std::vector<int>(20, 1)}, // an interrupted count goes on one by one
        {5, -4, {1, 1, 1, 1, 1}},                                            // a stored count below zero counts as none
    };
    std::vector<int> counts;
    for (const Case& c : cases)
        counts.push_back(c.count);
    counts.push_back(1);
    Panel(counts, 0);
    std::vector<int> reported;
    panel->CurrencyChanged.Add(nullptr, [&](Ref<CurrencyType>, int n) { reported.push_back(n); });
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        day->SetValue(static_cast<int>(i));
        yearDay->SetValue(-1);
        if (cases[i].alreadyPaid)
            Engine::Preferences::App().SetInt(DayRewardPanel::HeartsKey, cases[i].alreadyPaid);
        steps.clear();
        reported.clear();
        panel->collectButton->interactable = true;
        panel->GetDayReward();
        RunFor(4);
        EXPECT_EQ(steps, cases[i].steps);
        EXPECT_EQ(reported, std::vector<int>{cases[i].count});
        EXPECT_EQ(day->Value(), static_cast<int>(i) + 1);
        EXPECT_FALSE(Engine::Preferences::App().HasKey(DayRewardPanel::HeartsKey));
    }
}

TEST_F(CalendarTest, AWeekPaysEachDayOnceAndThenNeverOpensAgain) {
    Panel({1, 2, 3, 4, 5, 6, 7}, 1);
    yearDay->SetValue(today.AddDays(-1).DayOfYear());
    hearts->SetAmount(0);
    last = 0;
    steps.clear();
    EXPECT_TRUE(OpenAndCollect());
    EXPECT_EQ(hearts->Amount(), 2);
    // The same day again, from room to room and after the start room: nothing.
    Enter("Hall");
    EXPECT_FALSE(OpenAndCollect("Kitchen"));
    // A day skipped pays the next gift once; a clock set back pays the next gift, never the same one again.
    SetClock(today.AddDays(2));
    EXPECT_TRUE(OpenAndCollect());
    EXPECT_EQ(hearts->Amount(), 2 + 3);
    SetClock(today.AddDays(-1));
    EXPECT_TRUE(OpenAndCollect());
    EXPECT_EQ(hearts->Amount(), 2 + 3 + 4);
    for (int d = 4; d < 7; ++d) {
        SetClock(today.AddDays(1));
        Enter("Hall");
        EXPECT_TRUE(OpenAndCollect());
    }
    EXPECT_EQ(hearts->Amount(), 1 + 2 + 3 + 4 + 5 + 6 + 7 - 1);
    EXPECT_EQ(day->Value(), 7);
    for (int d = 0; d < 3; ++d) {
        SetClock(today.AddDays(1));
        Enter("Hall");
        EXPECT_FALSE(OpenAndCollect());
    }
}

TEST_F(CalendarTest, TheFirstDayWaitsAMinuteAndNotInTheStartRoom) {
    Panel({5, 5, 5, 5, 5, 5, 5}, 0);
    RunFor(30);
    EXPECT_FALSE(panel->IsVisible());
    RunFor(32); // the minute is over while the camera is in the start room
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_TRUE(OpenAndCollect());
    EXPECT_EQ(hearts->Amount(), 5);
}

TEST_F(CalendarTest, IgnoredRoomsLeaveItClosedAndItsCloseButtonAlone) {
    Panel({5, 5, 5, 5, 5, 5, 5}, 1);
    EXPECT_FALSE(OpenAndCollect("Attic"));
    EXPECT_TRUE(close->Owner().ActiveSelf());
    panel->shouldNotShow.Add(+[] { return true; });
    EXPECT_FALSE(OpenAndCollect("Kitchen"));
    EXPECT_FALSE(close->Owner().ActiveSelf());
}

// A stored day below zero would index before the first slot.
TEST_F(CalendarTest, ANegativeStoredDayIsTheFirstDay) {
    Panel({5, 6, 7, 8, 9, 10, 11}, 1);
    day->SetValue(-3);
    EXPECT_TRUE(OpenAndCollect());
    EXPECT_EQ(hearts->Amount(), 5);
    EXPECT_EQ(day->Value(), 1);
}

struct GiftDayTest : CalendarTest {
    Engine::SceneObject* gift = nullptr;
    GiftDayTest() {
        auto& o = Make("Teddy");
        o.GetTransform().SetPosition({35, 1, 0});
        o.Add<Core::MWIdentifier>().ID = 4242;
        auto& item = o.Add<MWDayGiftItem>();
        item.RoomTag.RoomName = "Kitchen";
        gift = &o;
        Frames(1);
    }
};

TEST_F(GiftDayTest, AHiddenObjectDayShowsItAndSlidesTheCameraToIt) {
    EXPECT_FALSE(gift->ActiveSelf());
    Panel({5, -4242, 5, 5, 5, 5, 5}, 1);
    EXPECT_TRUE(OpenAndCollect("Kitchen"));
    EXPECT_TRUE(gift->ActiveSelf());
    EXPECT_FALSE(gift->Get<MWDayGiftItem>());
    EXPECT_NEAR(gift->GetTransform().Position().x, 35, 1e-4);
    EXPECT_EQ(camera->CurrentRoom()->RoomName, "Kitchen");
    RunFor(2);
    EXPECT_NEAR(CameraX(), 35, 5.1f);
}

TEST_F(GiftDayTest, APastDaysObjectIsPlacedAtStartWithoutACameraMove) {
    Panel({5, -4242, 5, 5, 5, 5, 5}, 3);
    RunFor(0.5f);
    EXPECT_TRUE(gift->ActiveSelf());
    EXPECT_FALSE(gift->Get<MWDayGiftItem>());
    EXPECT_EQ(camera->CurrentRoom()->RoomName, "Hall");
}

} // namespace
} // namespace Mirrowen::Features::Testing
