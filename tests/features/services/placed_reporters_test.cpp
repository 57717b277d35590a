// The analytics reporters where the shipped templates stand them: each hears its source there and its event reaches
// the analytics pipe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/camera/camera_fixture.hpp"
#include "engine/object/scene_object.hpp"
#include "features/adverts/placement/interstitial.hpp"
#include "features/adverts/placement/wheel_spin_buttons.hpp"
#include "features/album/pass/pass_levels.hpp"
#include "features/heard_events.hpp"
#include "features/rewards/currency.hpp"
#include "features/rewards/daily_calendar.hpp"

namespace Mirrowen::Features::Testing {
namespace {

// Starting the game in the constructor means each test loads its template into a running world.
// Each test then stands a shipped template, attaches a listener to the reporter's pipe, raises the
// source event by hand and compares the text that came out.
struct Reporters : Core::Testing::CameraTest {
    Reporters() { StartGame(); }
    // The arguments go verbatim into a one-entry YAML scene: "Advert wheel" and
    // "monetization/advert_wheel" give "- {name: Advert wheel, use: monetization/advert_wheel}".
    // An empty with is left out altogether. The name also serves as the file name and as the path
    // for Find.
    Engine::SceneObject& Shipped(const std::string& name, const std::string& use, const std::string& with = "") {
        LoadScene("- {name: " + name + ", use: " + use + (with.empty() ? "" : ", with: " + with) + "}\n",
                  name + ".yaml");
        // The frames come before the lookup so that the template's behaviours have run when a test
        // raises an event.
        Frames(2);
        return Find(name);
    }
};

TEST_F(Reporters, TheAdvertWheelTellsOfAnAdvertWatchedForItsSpin) {
    Engine::SceneObject& wheel = Shipped("Advert wheel", "monetization/advert_wheel");
    // The listener goes on before the event is raised; the other way round the list would stay
    // empty.
    const auto heard = Hear(*wheel.Get<QuillpassRouletteAdEvent>()->eventPipe);
    wheel.Get<UnlockRouletteAds>()->OnQuillpassRouletteAdWatched.Raise();
    EXPECT_EQ(*heard, std::vector<std::string>{"roulette_ad_watched"});
}

TEST_F(Reporters, TheDailyCalendarTellsOfTheHeartsItPays) {
    Shipped("Daily calendar", "rewards/daily_calendar");
    Engine::SceneObject& board = Find("Daily calendar/Board");
    const auto heard = Hear(*board.Get<CurrencyChangedEventSender>()->eventPipe);
    DayRewardPanel& panel = *board.Get<DayRewardPanel>();
    // The panel's own event is raised, so no day has to be claimed. The expected text takes the
    // currency's name from the shipped panel and so follows the asset.
    panel.CurrencyChangedEvent().Raise(panel.heartCurrency, 5);
    // This has to stop the test when it fails, because front() on an empty list is undefined.
    ASSERT_EQ(heard->size(), 1u);
    EXPECT_EQ(heard->front(),
              "currency_earned currency=" + panel.heartCurrency->Name() + " amount=5 from=daily_calendar");
}

TEST_F(Reporters, TheInterstitialTellsWhenItCloses) {
    // No advert network is set up here: each says so, and the three pieces that read the adverts' feature data do
    // not find them.
    for (const char* network : {"admob", "ironsource", "kidoz", "super_awesome_ads"})
        AllowError(std::string(network) + " did not start");
    for (int i = 0; i < 3; ++i)
        AllowError("feature data");
    Shipped("Adverts", "monetization/adverts");
    Engine::SceneObject& interstitial = Find("Adverts/Interstitial");
    const auto heard = Hear(*interstitial.Get<InterstitialEvent>()->eventPipe);
    interstitial.Get<InterstitialAdsBehaviour>()->OnInterstitialClosed.Raise();
    EXPECT_EQ(*heard, std::vector<std::string>{"interstitial_closed"});
}

} // namespace
} // namespace Mirrowen::Features::Testing
