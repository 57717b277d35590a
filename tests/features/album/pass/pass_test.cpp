/*
 * Follows the reward pass from the first meeting with its button to the paying of its prizes.
 * PassTest sets the clock to a chosen day and restarts the game scene, while Quillpass::Record and
 * the preferences keep their values between starts; its tests cover the nine days, the stored end
 * and failing storage. StripTest opens a pass of four levels over assets made on the spot and
 * checks level thresholds, claims and VIP rewards. Opening, running time and closing come in that
 * order, since a visit starts from the amount the last one stored. The last tests cover the wheel
 * button and the greeting for won diamonds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/date_time.hpp"
#include "engine/device/preferences.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_list.hpp"
#include "features/album/album_fixture.hpp"
#include "features/album/pass/pass_levels.hpp"
#include "features/album/pass/pass_record.hpp"
#include "features/album/pass/pass_state.hpp"
#include "features/album/tutorials.hpp"
#include "storage/failing_file_interface.hpp"
#include "storage/simple_file_interface.hpp"

namespace Mirrowen::Features::Testing {
namespace {

using Engine::DateTime;

class PassTest : public AlbumTest {
protected:
    // The override is shared by the whole process and would otherwise set the clock of later
    // tests.
    ~PassTest() override { DateTime::SetClockOverride(std::nullopt); }

    // The clock at noon of a day of 2027, as the device's own (UTC here).
    static void Day(int month, int day) {
        DateTime::SetClockOverride(DateTime(2027, month, day, 12, 0, 0, 0, Engine::DateKind::Utc).Ticks());
    }
    // The game starts on the day: the pass button of the game scene, with its tutorial pop-up.
    QuillpassStateBehaviour& Start() {
        // The objects of the start before are removed, so the scene begins afresh and what carries
        // over is what was stored. Both must go, because the button finds its pop-up by path and
        // Start finds the button by name.
        if (Engine::SceneObject* old = Engine::SceneObject::Find("Pass button"))
            Engine::DestroyImmediate(*old);
        if (Engine::SceneObject* old = Engine::SceneObject::Find("Pass tutorial"))
            Engine::DestroyImmediate(*old);
        LoadScene("- {name: Pass tutorial, children: [{name: Popup, QuillpassTutorialPopup: {}}]}\n"
                  "- {name: Pass button, QuillpassStateBehaviour: {tutorialPopup: /Pass tutorial/Popup}}\n",
                  "game" + std::to_string(starts++) + ".yaml");
        // Time for the button to decide whether it shows. A test that asked right after the load
        // could meet it undecided.
        RunFor(1.2f);
        return *Find("Pass button").Get<QuillpassStateBehaviour>();
    }
    int starts = 0;
};

// Day 1 the button is met and nothing is offered; the pass runs from day 2 for nine days, its button shown; from the
// tenth day on it is gone for good.
TEST_F(PassTest, ThePassRunsNineDaysFromTheDayAfterTheButtonIsFirstMet) {
    Day(3, 1);
    EXPECT_FALSE(Start().Shown());
    // Meeting the button stores no end yet; the end is written on the first later day the game
    // starts.
    EXPECT_FALSE(Quillpass::Record::Has(Quillpass::ExpireKey));
    Day(3, 1);
    EXPECT_FALSE(Start().Shown()) << "the same day: not yet";

    Day(3, 2);
    QuillpassStateBehaviour& first = Start();
    EXPECT_TRUE(first.Shown());
    EXPECT_TRUE(Find("Pass tutorial/Popup").Get<QuillpassTutorialPopup>()->_shouldShowTutorial);
    // Nine days after noon on 2 March. The text has the month first, so this is 11 March.
    EXPECT_EQ(Quillpass::Record::GetString(Quillpass::ExpireKey), "03/11/2027 12:00:00");
    for (int day = 3; day <= 10; ++day) {
        Day(3, day);
        EXPECT_TRUE(Start().Shown()) << "day " << day;
    }
    // One second before the end. The set clock stands still while frames run, otherwise the 1.2 s
    // in Start would already carry it past noon.
    DateTime::SetClockOverride(DateTime(2027, 3, 11, 11, 59, 59, 0, Engine::DateKind::Utc).Ticks());
    QuillpassStateBehaviour& last = Start();
    EXPECT_TRUE(last.Shown());
    Day(3, 11);
    // The same button lives on while the clock jumps, so it has to look at the time again by
    // itself and not just at its start.
    RunFor(0.6f);
    EXPECT_FALSE(last.Shown()) << "gone within half a second of the end";
    for (int day : {12, 20}) {
        Day(3, day);
        EXPECT_FALSE(Start().Shown()) << "day " << day;
    }
}

// A pass that runs over the day of the month on which the button was first met is shown that day too.
TEST_F(PassTest, ARunningPassShowsOnTheDayOfTheMonthTheButtonWasFirstMet) {
    // Met on 5 January and begun on 1 February, the pass runs to 10 February and so crosses the
    // fifth, the same number of day as the first meeting. Comparing that number alone would hide
    // it.
    Day(1, 5);
    Start();
    Day(2, 1);
    EXPECT_TRUE(Start().Shown());
    Day(2, 5);
    EXPECT_TRUE(Start().Shown());
    RunFor(1);
    EXPECT_TRUE(Find("Pass button").Get<QuillpassStateBehaviour>()->Shown());
}

TEST_F(PassTest, TheStoredEndAndTheTimeLeftReadAsTheyShould) {
    EXPECT_EQ(Quillpass::ParseEnd("03/11/2027 12:00:00"), DateTime(2027, 3, 11, 12, 0, 0, 0, Engine::DateKind::Local));
    // Nothing at all, a month 13 with a day 40, a missing time, an hour 25 and plain text: each
    // must give no value, not a guessed one.
    for (const char* bad : {"", "13/40/2027 12:00:00", "03/11/2027", "03/11/2027 25:00:00", "x"})
        EXPECT_FALSE(Quillpass::ParseEnd(bad).has_value()) << bad;
    struct Case {
        double seconds;
        const char* text;
    };
    // The largest whole unit is shown and the rest dropped: 8 days and 23 hours read "8d", and 59
    // seconds read "0m".
    for (const Case c : {Case{8 * 86400 + 23 * 3600, "8d"}, Case{86400 + 600, "1d"}, Case{23 * 3600 + 59 * 60, "23h"},
                         Case{5 * 3600, "5h"}, Case{42 * 60, "42m"}, Case{59, "0m"}})
        EXPECT_EQ(Quillpass::RemainingText(c.seconds), c.text) << c.seconds;
}

TEST_F(PassTest, AnUnreadableEndCountsAsEnded) {
    Day(3, 1);
    Start();
    Quillpass::Record::SetString(Quillpass::ExpireKey, "soon");
    // Day 4 would lie within the nine days of a pass begun after the first meeting, so it is the
    // unreadable end that hides the button.
    Day(3, 4);
    EXPECT_FALSE(Start().Shown());
}

// A change of the pass cut short at any call of the storage, once or for good, leaves its record readable and each
// value as it was or as it is now; the day it was first met and its end are never lost, even when the record
// could not be read before the change.
// A look for a key follows every change to the record and to the preferences it falls back on, however often the same
// key was looked for just before.
TEST_F(PassTest, ALookForAKeyFollowsEveryChangeToTheRecordAndToThePreferences) {
    constexpr const char* key = "Test.Looked";
    Engine::Preferences& preferences = Engine::Preferences::App();
    const std::filesystem::path elsewhere = Local() / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    // The cases run in this order and each builds on the state the one before left. The key set in
    // the record, for example, is still found after Forget because it is read back from storage.
    const struct {
        const char* change;
        std::function<void()> make;
        bool has;
    } cases[] = {
        {"set in the preferences", [&] { preferences.SetInt(key, 1); }, true},
        {"deleted from the preferences", [&] { preferences.DeleteKey(key); }, false},
        {"set in the record", [&] { Quillpass::Record::SetInt(key, 1); }, true},
        {"forgotten and read again", [] { Quillpass::Record::Forget(); }, true},
        {"read from a storage without it",
         [&] {
             // This directory holds no record, and the key was deleted from the preferences
             // earlier, so neither place can answer.
             Quillpass::Record::SetStorage(
                 std::make_shared<FileInterface::SimpleFileInterface>(elsewhere.generic_string()));
         },
         false},
        {"set in the preferences again", [&] { preferences.SetString(key, "yes"); }, true},
        {"the preferences emptied", [&] { preferences.DeleteAll(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Two looks before the change put any remembered answer in place, so that one kept too
        // long would show up below.
        Quillpass::Record::Has(key);
        Quillpass::Record::Has(key);
        c.make();
        EXPECT_EQ(Quillpass::Record::Has(key), c.has);
        EXPECT_FALSE(Quillpass::Record::Has("Test.Other")) << "another key's look answers for itself";
    }
}

// Makes the storage fail at its first call, then at its second and so on, and checks after each
// failure what a new start would read. Both a single failure and one that lasts are tried.
TEST_F(PassTest, FailureAtEachCallOfTheRecordsWritesLeavesItOldOrNew) {
    using FileInterface::Testing::FailurePlan;
    std::filesystem::create_directories(Local());
    auto local = std::make_shared<FileInterface::SimpleFileInterface>(Local().generic_string());
    const std::vector<std::pair<std::string, int>> changes{
        {Quillpass::UnlockedLevelsKey, 3}, {Quillpass::OldAmountKey, 50}, {"Quillpass_0123_Unlocked", 1}};
    for (const FailurePlan::Kind kind : {FailurePlan::Kind::Once, FailurePlan::Kind::FromThenOn}) {
        // The loop has no fixed end: it goes on until the failing number lies beyond the calls
        // that are made, so a change in how often the record uses its storage needs no change
        // here.
        for (int failAt = 1;; ++failAt) {
            SCOPED_TRACE(::testing::Message() << "kind " << int(kind) << ", failing call " << failAt);
            // Each round starts from nothing. The file goes before the storage is set, as setting
            // it makes the record read again.
            std::filesystem::remove(Local() / Quillpass::Record::FileName);
            Quillpass::Record::SetStorage(local);
            Day(3, 1);
            Start();
            Day(3, 2);
            Start(); // the pass begins
            // The old value of the levels, so that afterwards 1 means not written and 3 written.
            Quillpass::Record::SetInt(Quillpass::UnlockedLevelsKey, 1);
            const std::string end = Quillpass::Record::GetString(Quillpass::ExpireKey);
            ASSERT_EQ(end, "03/11/2027 12:00:00");

            // The plan is shared with the failing storage, which counts its calls in it; the test
            // reads that count afterwards.
            auto plan = std::make_shared<FailurePlan>();
            plan->kind = kind;
            plan->failAt = failAt;
            // Calls that do not fail go through to the same directory, so the plain storage can
            // later read what was really left there.
            Quillpass::Record::SetStorage(std::make_shared<FileInterface::Testing::FailingFileInterface>(local, plan));
            for (int i = 0; i < 4; ++i)
                AllowError("reward pass");
            for (const auto& [key, value] : changes)
                Quillpass::Record::SetInt(key, value);
            // Values in memory are kept even when writing them failed.
            EXPECT_EQ(Quillpass::Record::GetInt(Quillpass::OldAmountKey), 50) << "the game goes on with what it has";
            // False when fewer calls were made than the number set to fail. That round ran without
            // a failure and is the last of its kind.
            const bool reached = plan->calls >= failAt;

            // Drops what is in memory, so the checks below see the file alone.
            Quillpass::Record::SetStorage(local); // the next start
            EXPECT_EQ(Quillpass::Record::GetString(Quillpass::ExpireKey), end);
            EXPECT_EQ(Quillpass::Record::GetInt(Quillpass::FirstShowKey), 1);
            const int levels = Quillpass::Record::GetInt(Quillpass::UnlockedLevelsKey);
            EXPECT_TRUE(levels == 1 || levels == 3) << levels;
            // The default of -1 tells a value that was not stored from one that was.
            const int amount = Quillpass::Record::GetInt(Quillpass::OldAmountKey, -1);
            EXPECT_TRUE(amount == -1 || amount == 50) << amount;
            const int claimed = Quillpass::Record::GetInt("Quillpass_0123_Unlocked", -1);
            EXPECT_TRUE(claimed == -1 || claimed == 1) << claimed;
            if (!reached)
                break;
        }
    }
}

// The pass's state kept in the preferences by an earlier version reads on; what changes goes to its record.
TEST_F(PassTest, APassRunningInThePreferencesGoesOnFromThere) {
    // The first meeting and the end are put in the preferences alone, so the pass can show just by
    // falling back on them.
    Engine::Preferences::App().SetInt(Quillpass::FirstShowKey, 1);
    Engine::Preferences::App().SetString(Quillpass::ExpireKey, "03/11/2027 12:00:00");
    Day(3, 5);
    EXPECT_TRUE(Start().Shown());
    Quillpass::Record::SetInt(Quillpass::UnlockedLevelsKey, 2);
    // Without this the value could come from memory and would not prove that it had been stored.
    Quillpass::Record::Forget();
    EXPECT_EQ(Quillpass::Record::GetInt(Quillpass::UnlockedLevelsKey), 2);
    EXPECT_FALSE(Engine::Preferences::App().HasKey(Quillpass::UnlockedLevelsKey));
    Day(3, 11);
    EXPECT_FALSE(Start().Shown()) << "and ends when it ends";
}

// ------------------------------------------------------------------------------------------------- the strip

class StripTest : public PassTest {
protected:
    // A pass scene of `levels` normal levels, each paying `pay` diamonds free and a VIP prize behind the tag.
    void Open() {
        // The database names its columns by path, so these lines must match the names of the
        // column assets made further down.
        std::string columns;
        for (int i = 1; i <= levels; ++i)
            columns += "  - album/pass/column" + std::to_string(i) + "\n";
        // Level is an inactive template for the levels of the strip. Its buttons start closed, its
        // signs for a reward already taken are hidden, and the VIP side carries a lock.
        LoadScene(
            "- name: Pass\n"
            "  QuillpassManager: {quillPassSpawnLocation: ./Strip, closingSceneName: pass}\n"
            "  QuillpassLevelUpBehaviour: {requiredToLevelUp: 10, levelUpDiamondsIncrease: 5}\n"
            "  children:\n"
            "    - {name: Strip}\n"
            "    - name: Level\n      active: false\n"
            "      children:\n"
            "        - {name: Star, RectTransform: {}, Image: {}, QuillpassStar: {starPercentageBar: ., starText: ./N, "
            "vipSide: ../Vip, freeSide: ../Free}, children: [{name: N, RectTransform: {}, Text: {}}]}\n"
            "        - {name: Free, QuillpassFreeType: {rewardButton: ./Button, rewardUnlocked: ./Got}, children: "
            "[{name: Button, RectTransform: {}, Image: {}, Button: {interactable: false}}, {name: Got, active: "
            "false}]}\n"
            "        - {name: Vip, QuillpassVIPType: {rewardButton: ./Button, rewardUnlocked: ./Got, rewardLock: "
            "./Lock}, "
            "children: [{name: Button, RectTransform: {}, Image: {}, Button: {interactable: false}}, {name: Got, "
            "active: false}, {name: Lock}]}\n",
            "pass" + std::to_string(opens++) + ".yaml");
        auto& manager = *Find("Pass").Get<QuillpassManager>();
        for (int i = 1; i <= levels; ++i) {
            const std::string n = std::to_string(i);
            // The last two digits give each reward its own GUID: 1 and the level for the free
            // side, 2 and the level for the VIP side. The length stays at 32 digits up to level 9.
            auto& free = Asset<QuillpassCurrencyReward>(
                "album/pass/free" + n, "QuillpassCurrencyReward: {_GUID: 0123456789abcdef0123456789abcd1" + n +
                                           ", currencyRewardAmount: 50}\n");
            auto& vip = Asset<QuillpassCurrencyReward>(
                "album/pass/vip" + n, "QuillpassCurrencyReward: {_GUID: 0123456789abcdef0123456789abcd2" + n +
                                          ", currencyRewardAmount: 100}\n");
            // Rewards pay hearts while levels are counted in diamonds, so a claim cannot push the
            // player up a level.
            free.currencyType = vip.currencyType = Ref(&hearts);
            auto& column = Asset<QuillpassNormalColumn>("album/pass/column" + n, "QuillpassNormalColumn: {}\n");
            column.levelTemplate = Ref(&Find("Pass/Level"));
            column.freeScriptableReward = Ref<QuillpassScriptableReward>(&free);
            column.vipScriptableReward = Ref<QuillpassScriptableReward>(&vip);
        }
        std::string db = "QuillpassRewardsDatabase:\n  quillPassScriptableRewards:\n" + columns;
        // Made after the columns it lists, and given to the manager before the frame below in
        // which the strip is built.
        manager.quillPassRewardsDatabase = Ref(&Asset<QuillpassRewardsDatabase>("album/pass/levels", db));
        Find("Pass").Get<QuillpassLevelUpBehaviour>()->diamondTotal = Ref(&diamonds);
        Frames(1);
    }
    void Close() {
        // Closing by destruction runs the steps a pass takes when it goes, such as storing the
        // amount seen and paying open claims. The assets are unloaded after it, so that the next
        // Open makes them anew.
        Engine::DestroyImmediate(Find("Pass"));
        Engine::Assets::UnloadAll();
    }
    QuillpassLevelUpBehaviour& Levels() { return *Find("Pass").Get<QuillpassLevelUpBehaviour>(); }
    // Levels count from 1, the stars in the list from 0.
    QuillpassFreeType& FreeSide(int level) { return *Levels().totalStars[level - 1]->freeSide; }

    int levels = 4, opens = 0;
    CurrencyType& diamonds = Currency(0);
    CurrencyType& hearts = Currency(0);
};

TEST_F(StripTest, LevelsNeedAGrowingTotalAndTheBarRunsFromTheLastVisitToNow) {
    Open();
    QuillpassLevelUpBehaviour& levels = Levels();
    EXPECT_EQ(levels.totalStars.size(), 4u);
    // The first level takes 10 and each further one 5 more than the last: 10, then 15, 20 and 25
    // more, which gives 25, 45 and 70.
    for (int i : {0, 1, 2, 3})
        EXPECT_EQ(levels.GetLevelUpValueByIndex(i), std::vector<int>({10, 25, 45, 70})[i]);
    // The value is the levels reached less a half, plus the share of the way to the next. For 30
    // that is 1.5 + (30 - 25) / 20 = 1.75, and for 50 it is 2.5 + 5 / 25 = 2.7. Past the last
    // level it stays at 4 - 0.5.
    EXPECT_FLOAT_EQ(levels.CalculateMaxValue(30), 1.75f);
    EXPECT_FLOAT_EQ(levels.CalculateMaxValue(50), 2.7f);
    EXPECT_FLOAT_EQ(levels.CalculateMaxValue(500), 3.5f);
    Close();

    std::vector<std::string> reported;
    QuillpassLevelUpBehaviour::OnLevelUp.Add(nullptr, [&](const std::string& level) { reported.push_back(level); });
    // The last visit ended at 30, enough for two levels, and 50 now reaches the third. The bar
    // therefore has something to fill between the two amounts.
    Quillpass::Record::SetInt(Quillpass::OldAmountKey, 30);
    diamonds.SetAmount(50);
    Open();
    EXPECT_EQ(Levels().unlockedStars.size(), 2u) << "the last visit's two levels at once";
    RunFor(3);
    EXPECT_EQ(Levels().unlockedStars.size(), 3u);
    EXPECT_FALSE(Levels().Filling());
    // Levels 1 and 2 are reported along with 3, although they appeared at once.
    EXPECT_EQ(reported, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Quillpass::Record::GetInt(Quillpass::UnlockedLevelsKey), 3);
    EXPECT_TRUE(FreeSide(3).rewardButton->interactable) << "a reached level's reward is claimable";
    EXPECT_FALSE(FreeSide(4).rewardButton->interactable);
    Close();
    // The amount of this visit becomes the starting point of the next, which then finds nothing to
    // fill.
    EXPECT_EQ(Quillpass::Record::GetInt(Quillpass::OldAmountKey), 50);

    Open();
    RunFor(3);
    EXPECT_EQ(reported.size(), 3u) << "nothing new: nothing reported";
    // The event is static and the listener holds a reference to a local list, so it has to be gone
    // before the test ends.
    QuillpassLevelUpBehaviour::OnLevelUp.RemoveAll();
}

// The claim is stored at the tap and paid when the button has settled; a pass closed in between still pays it, once.
// A strip wider than its view scrolls so that the share of levels reached last time is in view, two frames in.
TEST_F(StripTest, TheStripScrollsToTheLevelsReached) {
    auto strip = [&](int reachedBefore) {
        // The thresholds of 0, 1 and 2 levels. The same amount is given as the present one, so no
        // new level starts a fill that could disturb the position.
        Quillpass::Record::SetInt(Quillpass::OldAmountKey, std::vector<int>{0, 10, 25}[reachedBefore]);
        diamonds.SetAmount(Quillpass::Record::GetInt(Quillpass::OldAmountKey));
        Open();
        auto& canvas = Make("Canvas", &Find("Pass"));
        canvas.Add<Engine::Canvas>();
        auto& view = Make("View", &canvas).Add<Engine::RectTransform>();
        view.SetSizeDelta({200, 100});
        auto& list = view.Owner().Add<Engine::ScrollList>();
        // Four columns of 100 without gaps make 400 in a view of 200, which leaves 200 to scroll.
        list.horizontal = true;
        list.spacing = list.padding = 0;
        for (int i = 0; i < 4; ++i)
            Make("Column", &view.Owner()).Add<Engine::RectTransform>().SetSizeDelta({100, 0});
        Find("Pass").Add<QuillpassScrollRectPosition>().scrollRect = Ref(&list);
        Frames(1);
        // The position is set after this first frame, so the strip must still be at its beginning
        // here.
        const float start = list.Offset();
        Frames(2);
        const float placed = list.Offset();
        Close();
        return std::pair{start, placed};
    };
    struct Case {
        int reached;
        float offset; // of the 200 the strip can scroll
    };
    // Half of the levels reached moves the strip by half of its range, 100; a single one leaves it
    // at the beginning.
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 100}}) {
        const auto [start, placed] = strip(c.reached);
        EXPECT_FLOAT_EQ(start, 0) << c.reached;
        EXPECT_FLOAT_EQ(placed, c.offset) << c.reached << " of 4 reached";
    }
}

TEST_F(StripTest, TheTestButtonAddsDiamondsAndShowsTheTotal) {
    diamonds.SetAmount(3);
    auto& object = Make("Test button");
    auto& aid = object.Add<QuillpassAutoTest>();
    aid.diamondTotal = Ref(&diamonds);
    aid.diamondCounter = Ref(&Make("Total", &object).Add<Engine::Text>());
    Frames(1);
    EXPECT_EQ(aid.diamondCounter->text, "3");
    aid.AddDiamonds(7);
    EXPECT_EQ(diamonds.Amount(), 10);
    // The text follows within the call, with no frame in between.
    EXPECT_EQ(aid.diamondCounter->text, "10");
}

TEST_F(StripTest, AClaimIsPaidOnceEvenWhenThePassClosesBeforeThePayment) {
    // Enough for levels 1 and 2, at 10 and 25. The five seconds after opening let the bar fill, so
    // that both rewards can be claimed.
    diamonds.SetAmount(30);
    Open();
    RunFor(5);
    FreeSide(1).Unlock();
    EXPECT_TRUE(FreeSide(1).Reward->Claimed());
    EXPECT_EQ(hearts.Amount(), 0) << "paid when the button has settled";
    RunFor(0.6f);
    EXPECT_EQ(hearts.Amount(), 50);
    // The reward is already claimed, so a second tap must leave the 50 as it is.
    FreeSide(1).Unlock();
    EXPECT_EQ(hearts.Amount(), 50);

    FreeSide(2).Unlock();
    // The payment is still waiting at 0.2 s. Closing must make it then, because the claim is
    // stored and the next visit will not offer the reward again.
    RunFor(0.2f);
    Close();
    EXPECT_EQ(hearts.Amount(), 100) << "paid as the pass closed";
    Open();
    RunFor(3);
    EXPECT_FALSE(FreeSide(2).rewardButton->interactable);
    EXPECT_TRUE(FreeSide(2).rewardUnlocked->ActiveSelf());
    // Still 100 after the second opening: the stored claim is shown as taken and is not paid once
    // more.
    EXPECT_EQ(hearts.Amount(), 100);
}

TEST_F(StripTest, TheVipRewardsOpenOnceTheVipTagIsUnlocked) {
    diamonds.SetAmount(30);
    ObjectUniqueTag& tag = *new ObjectUniqueTag();
    assets.push_back(&tag);
    Open();
    Find("Pass").Add<QuillpassVIPBoughtBehaviour>().vipPassTag = Ref(&tag);
    RunFor(5);
    QuillpassVIPType& vip = *Levels().totalStars[0]->vipSide;
    EXPECT_FALSE(vip.rewardButton->interactable);
    // Called directly, past the closed button, so the VIP side itself has to refuse the claim.
    vip.Unlock();
    EXPECT_FALSE(vip.Reward->Claimed()) << "locked: no claim";
    tag.SetIsUnlocked(true);
    EXPECT_TRUE(vip.vipBought);
    // The purchase is known at once, while the lock leaves and the button opens with a delay.
    RunFor(2.2f);
    EXPECT_FALSE(vip.rewardLock->ActiveSelf());
    EXPECT_TRUE(vip.rewardButton->interactable);
    // Level 4 needs 70 diamonds and there are 30, so buying the VIP side does not open it.
    EXPECT_FALSE(Levels().totalStars[3]->vipSide->rewardButton->interactable) << "not reached";
    vip.Unlock();
    RunFor(0.6f);
    EXPECT_EQ(hearts.Amount(), 100);
}

} // namespace
} // namespace Mirrowen::Features::Testing

namespace Mirrowen::Features::Testing {
namespace {

// The pass's wheel button: the first tap of an installation gives one spin; a second tap during the first one's
// turn starts again without another spin, and the wheel keeps the colour it had at start.
TEST_F(PassTest, TheWheelButtonGivesOneSpinAndKeepsTheWheelsColour) {
    CurrencyType& spins = Currency(0);
    // The scene to be opened does not exist. The test needs just the turn before it, and the
    // errors of the failed load are allowed further down.
    LoadScene("- {name: Loader, SupervisorSceneLoader: {}}\n"
              "- {name: Wheel, RectTransform: {}, Image: {color: [0.5, 0.6, 0.7, 1]}, Button: {}, "
              "QuillpassFreeSpinBehaviour: "
              "{sceneLoader: /Loader, spinButton: ., openingSceneName: overlays/nowhere, closingSceneName: pass, "
              "staticRoulette: ., freeSpinPlayerPref: passFreeSpin}}\n");
    auto& wheel = *Find("Wheel").Get<QuillpassFreeSpinBehaviour>();
    wheel.diamondRouletteSpinCurrency = Ref(&spins);
    Frames(1);
    wheel.FreeSpinAnimation();
    RunFor(0.5f);
    EXPECT_EQ(Find("Wheel").Get<Engine::Image>()->color.a, 0) << "the still wheel gives way to the turning one";
    // This tap meets the wheel while it is transparent. Taking the colour again now would store an
    // alpha of 0, and the wheel would stay invisible after the turn; the check for alpha 1 below
    // guards against that.
    wheel.FreeSpinAnimation();
    EXPECT_EQ(spins.Amount(), 1);
    AllowError("Cannot load scene");
    AllowError("did not open");
    RunFor(2);
    const Engine::Color colour = Find("Wheel").Get<Engine::Image>()->color;
    EXPECT_FLOAT_EQ(colour.r, 0.5f);
    EXPECT_FLOAT_EQ(colour.a, 1);
    wheel.FreeSpinAnimation();
    EXPECT_EQ(spins.Amount(), 1) << "one spin per installation";
    // The third tap runs the whole turn again, with the same failed load at its end, so the errors
    // are allowed anew before time passes.
    AllowError("Cannot load scene");
    AllowError("did not open");
    RunFor(2);
}

} // namespace
} // namespace Mirrowen::Features::Testing

namespace Mirrowen::Features::Testing {
namespace {

// Diamonds just won on the wheel greet the player once: the close button waits while the wheel turns.
TEST_F(PassTest, DiamondsJustWonGreetThePlayerOnce) {
    auto* flag = new Core::ScriptableBoolValue();
    assets.push_back(flag);
    flag->SetValue(true);
    const auto open = [&](int n) {
        LoadScene("- {name: Close, RectTransform: {}, Image: {}, Button: {}}\n"
                  "- {name: Greeting, QuillpassReceivedDiamondsBehaviour: {closeButton: /Close}}\n",
                  "greeting" + std::to_string(n) + ".yaml");
        // The flag is attached before the first frame, in which the greeting looks at it.
        Find("Greeting").Get<QuillpassReceivedDiamondsBehaviour>()->receivedDiamonds = Ref(flag);
        Frames(1);
    };
    open(1);
    EXPECT_FALSE(Find("Close").Get<Engine::Button>()->interactable);
    // The flag is cleared as soon as the greeting starts, not at its end, which is why the second
    // opening finds nothing to greet.
    EXPECT_FALSE(flag->Value());
    RunFor(1.3f);
    EXPECT_TRUE(Find("Close").Get<Engine::Button>()->interactable);
    // Both objects go, so that the second round looks at the new close button and not at the one
    // already released.
    Engine::DestroyImmediate(Find("Close"));
    Engine::DestroyImmediate(Find("Greeting"));
    open(2);
    EXPECT_TRUE(Find("Close").Get<Engine::Button>()->interactable) << "once";
}

} // namespace
} // namespace Mirrowen::Features::Testing
