#include <gtest/gtest.h>

#include "diagnostics/daily_gift_panel.hpp"
#include "diagnostics/diagnostics_fixture.hpp"
#include "engine/ui/image.hpp"
#include "features/rewards/daily_calendar.hpp"

namespace Mirrowen::Diagnostics::Testing {
namespace {

class DailyGiftPanelTest : public DiagnosticsTest {
protected:
    AutoTest_Gifts& Panel(int day, const std::string& prefix = "Gift ") {
        currentDay = &Asset<Core::ScriptableIntValue>("current_day", "ScriptableIntValue: {_value: 0}");
        yearDay = &Asset<Core::ScriptableIntValue>("year_day", "ScriptableIntValue: {_value: 12}");
        currentDay->SetValue(day);
        LoadScene(R"(
- name: Panel
  active: false
  AutoTest_Gifts: {_buttons: [./Again, ./Reset, ./Save], _progress: ./Bar, _gifts: ./Day}
  children:
    - {name: Again, Button: {}}
    - {name: Reset, Button: {}}
    - {name: Save, Button: {}}
    - {name: Bar, Image: {}}
    - {name: Day, Text: {}}
- name: Room
  MWRoom: {RoomTag: {RoomName: Den}}
  children:
    - {name: Gift teddy, active: false, MWDayGiftItem: {RoomTag: {RoomName: Den}, particleSystemPrefab: ../Sparkles}}
    - {name: Gift kite}
    - {name: Toy kite}
    - {name: Sparkles}
)");
        auto& panel = *Find("Panel").Get<AutoTest_Gifts>();
        panel._currentDay = Ref<Core::ScriptableIntValue>(currentDay);
        panel._currentYearDay = Ref<Core::ScriptableIntValue>(yearDay);
        panel.giftsNamePrefix = prefix;
        Find("Panel").SetActive(true);
        Frames(1);
        return panel;
    }
    Core::ScriptableIntValue* currentDay = nullptr;
    Core::ScriptableIntValue* yearDay = nullptr;
};

// The panel shows the day to come, counted from 1, and a bar of seven days that is full from the seventh on.
TEST_F(DailyGiftPanelTest, ItShowsTheDayToComeOutOfSeven) {
    const struct {
        int day;
        const char* shown;
        float bar;
    } cases[] = {{0, "1", 1 / 7.f}, {2, "3", 3 / 7.f}, {6, "7", 1.f}, {9, "10", 1.f}, {-3, "-2", 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        Panel(c.day);
        EXPECT_EQ(TextOf("Panel/Day"), c.shown);
        EXPECT_FLOAT_EQ(Find("Panel/Bar").Get<Engine::Image>()->FillAmount(), c.bar);
        Engine::DestroyImmediate(Find("Panel"));
        Engine::DestroyImmediate(Find("Room"));
    }
}

// Today again, without a calendar in the scene, only makes today a new day; any other button leaves the days be.
TEST_F(DailyGiftPanelTest, TodayAgainMakesTodayANewDay) {
    Panel(3);
    Click("Panel/Save");
    EXPECT_EQ(yearDay->Value(), 12);
    Click("Panel/Again");
    EXPECT_EQ(yearDay->Value(), -1);
    EXPECT_EQ(currentDay->Value(), 3);
    currentDay->SetValue(4);
    EXPECT_EQ(TextOf("Panel/Day"), "5");
}

// The reset starts the calendar again and hides its revealed gifts of the shared name once more; with no name it
// only starts the calendar again.
TEST_F(DailyGiftPanelTest, TheResetStartsTheCalendarAgainWithItsGiftsHidden) {
    Panel(5);
    Click("Panel/Reset");
    EXPECT_EQ(currentDay->Value(), 0);
    EXPECT_EQ(TextOf("Panel/Day"), "1");
    Ref<Features::MWDayGiftItem> kite = Find("Room/Gift kite").Get<Features::MWDayGiftItem>();
    ASSERT_TRUE(kite);
    EXPECT_EQ(kite->RoomTag.RoomName, "Den");
    EXPECT_EQ(kite->particleSystemPrefab.Get(), &Find("Room/Sparkles"));
    EXPECT_FALSE(Find("Room/Gift kite").ActiveSelf());
    EXPECT_TRUE(Find("Room/Toy kite").ActiveSelf());
    Engine::DestroyImmediate(Find("Panel"));
    Engine::DestroyImmediate(Find("Room"));

    Panel(5, "");
    Click("Panel/Reset");
    EXPECT_EQ(currentDay->Value(), 0);
    EXPECT_TRUE(Find("Room/Gift kite").ActiveSelf());
    EXPECT_FALSE(Find("Room/Gift kite").Get<Features::MWDayGiftItem>());
}

} // namespace
} // namespace Mirrowen::Diagnostics::Testing
