// Analytics under real frames: the start-up and its one first session per install, the sink that holds events for a
// start-up still running and drops them for one that failed or never came, and the room sessions.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/camera/camera_fixture.hpp"
#include "core/runtime/application_events.hpp"
#include "engine/device/date_time.hpp"
#include "engine/device/device.hpp"
#include "engine/device/preferences.hpp"
#include "features/services/analytics_events.hpp"
#include "features/services/analytics_startup.hpp"

namespace Mirrowen::Features::Testing {
namespace {

using Engine::Ref;
using LoadState = FBManager::FirebaseLoadState;
using Status = AnalyticsService::DependencyStatus;

// Sends events through the pipe and the service and then reads the log files back, so the checks
// rest on what was really written. Manager() and StartUp() bring the service up, Sink() passes the
// pipe's events on to it, and Events() lists the written names from oldest to newest. The service,
// the preferences and the files outlive a test, so the fixture wipes them before and after each
// one. Some tests enable the service by hand, without a manager, to look at the files alone.
// RoomSessions adds a started game and a clock that the test moves.
std::vector<std::string> Events() {
    std::vector<std::string> names;
    for (const auto& e : AnalyticsService::ReadFile())
        names.push_back(e.event);
    return names;
}

struct Analytics : Core::Testing::CameraTest {
    Ref<Core::AnalyticEventPipe> pipe;
    Analytics() {
        Forget();
        pipe = Ref<Core::AnalyticEventPipe>(new Core::AnalyticEventPipe());
    }
    // The model and the clock are overrides for the whole process and have to be taken back, or
    // the next test would run on this one's phone and date.
    ~Analytics() override {
        Forget();
        Engine::Device::SetModel(std::nullopt);
        Engine::DateTime::SetClockOverride(std::nullopt);
        if (pipe)
            Engine::DestroyImmediate(*pipe.Get());
    }
    // Makes the install look new: the service is reset, the first-session mark is deleted and the
    // files are removed. Tests also call it between their cases. The error codes are ignored
    // because a file that is not there is the usual case.
    static void Forget() {
        AnalyticsService::Instance().Reset();
        Engine::Preferences::App().DeleteKey(FBAnalytics::FirstSessionKey);
        Engine::Preferences::App().Flush();
        std::error_code ignored;
        // remove_all and not remove, because the damaged-file test puts a folder with something
        // inside it in this place, which also ends up under the .bad name.
        std::filesystem::remove_all(AnalyticsService::File(), ignored);
        std::filesystem::remove(AnalyticsService::OlderFile(), ignored);
        std::filesystem::remove_all(AnalyticsService::File().string() + ".bad", ignored);
    }
    // Passing false leaves FBAnalytics off the object, which makes the start-up fail. When wanted,
    // it is added before the manager so that the manager finds it.
    FBManager& Manager(bool withAnalytics = true) {
        auto& o = Make("Firebase");
        if (withAnalytics)
            o.Add<FBAnalytics>();
        return o.Add<FBManager>();
    }
    // The object is inactive while the sink is added, so the pipe is in place before the sink
    // wakes and starts to listen.
    FirebaseEventsManager& Sink() {
        auto& o = Make("Firebase events");
        o.SetActive(false);
        auto& sink = o.Add<FirebaseEventsManager>();
        sink.analyticEventPipe = pipe;
        o.SetActive(true);
        return sink;
    }
    // Runs frames until the worker's dependency check has answered (a few seconds of the wall clock at most).
    void StartUp(FBManager& manager) {
        // The check runs on another thread in real time while frames only advance the game's time,
        // hence the short sleep in each round. The loop ends on success, on failure or after 3000
        // rounds and reports nothing, so callers check the state themselves.
        for (int i = 0; i < 3000 && manager.firebaseLoadState() == LoadState::Initializing; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(Analytics, FirstSessionGoesOutOncePerInstallWithThePersonalisationPropertyRefused) {
    FBManager& first = Manager();
    StartUp(first);
    ASSERT_EQ(first.firebaseLoadState(), LoadState::Initialized);
    const auto entries = AnalyticsService::ReadFile();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].event, "first_session");
    EXPECT_TRUE(entries[0].parameters.empty());
    ASSERT_EQ(entries[0].userProperties.size(), 1u);
    EXPECT_EQ(entries[0].userProperties[0].first, "allow_personalized_ads");
    EXPECT_EQ(entries[0].userProperties[0].second, "false");
    // This mark, and not the log, is what keeps the next run from sending the event again.
    EXPECT_EQ(Engine::Preferences::App().GetInt(FBAnalytics::FirstSessionKey), 1);

    // The next run on the same install repeats every step but the event.
    Engine::DestroyImmediate(first.Owner());
    // Only the service is reset, not the preferences or the file, which is what a restart of the
    // game on the same install looks like.
    AnalyticsService::Instance().Reset();
    FBManager& second = Manager();
    StartUp(second);
    EXPECT_EQ(second.firebaseLoadState(), LoadState::Initialized);
    // Shows that the second start-up really ran to its end, so the single event below is not due
    // to a run that stopped early.
    EXPECT_TRUE(AnalyticsService::Instance().CollectionEnabled());
    EXPECT_EQ(Events(), std::vector<std::string>{"first_session"});
}

TEST_F(Analytics, OnHuaweiDevicesNothingStartsAndEveryEventIsIgnored) {
    // The name may stand anywhere in the model and in any mix of letter cases.
    for (const char* model : {"HUAWEI P30 Pro", "huawei", "Honor (HuaWei)"}) {
        Engine::Device::SetModel(model);
        EXPECT_FALSE(FirebaseUtils::CheckIfFirebaseShouldWork()) << model;
    }
    Engine::Device::SetModel("Pixel 8");
    EXPECT_TRUE(FirebaseUtils::CheckIfFirebaseShouldWork());

    Engine::Device::SetModel("HUAWEI P30 Pro");
    FBManager& manager = Manager();
    Sink();
    RunFor(1);
    // The state never leaves Initializing here, so StartUp() would only use up all its rounds;
    // plain game time is run instead.
    EXPECT_EQ(manager.firebaseLoadState(), LoadState::Initializing);
    pipe->InvokeSimpleEvent("tap");
    // Longer than the ten seconds an event waits for a manager, so the tap is not just still being
    // held.
    RunFor(11);
    EXPECT_FALSE(AnalyticsService::Instance().CollectionEnabled());
    EXPECT_FALSE(std::filesystem::exists(AnalyticsService::File()));
    EXPECT_FALSE(Engine::Preferences::App().HasKey(FBAnalytics::FirstSessionKey));
}

TEST_F(Analytics, AFailedStartUpDropsTheEventsThatWaitedAndSendsNoFirstSession) {
    enum Failure { Unavailable, Throws, NoAnalytics };
    for (Failure failure : {Unavailable, Throws, NoAnalytics}) {
        SCOPED_TRACE(failure);
        // Each round needs a new install, or a mark or file left by one failure would hide the
        // next one's result.
        Forget();
        if (failure == Unavailable) {
            AnalyticsService::Instance().dependencyCheck = [] { return Status::UnavailableUpdating; };
            AllowError("Could not resolve all Firebase dependencies");
        } else if (failure == Throws) {
            // Left Initializing, the event below would wait for the whole run.
            AnalyticsService::Instance().dependencyCheck = []() -> Status { throw std::runtime_error("no service"); };
            AllowError("the start-up failed: no service");
        } else {
            AllowError("has no FBAnalytics");
            AllowError("FirebaseAnalytics could not initialize");
        }
        // The event is raised before the manager exists, so it is already waiting when the
        // start-up fails.
        Sink();
        pipe->InvokeSimpleEvent("early");
        FBManager& manager = Manager(failure != NoAnalytics);
        StartUp(manager);
        // Gives the waiting event frames in which to notice the failure and give up.
        RunFor(0.5f);
        EXPECT_EQ(manager.firebaseLoadState(), LoadState::ErrorToInitialize);
        EXPECT_FALSE(std::filesystem::exists(AnalyticsService::File()));
        EXPECT_FALSE(Engine::Preferences::App().HasKey(FBAnalytics::FirstSessionKey));
        Engine::DestroyImmediate(manager.Owner());
        // The pipe is shared by all rounds, so a sink left over would also take the next round's
        // event.
        Engine::DestroyImmediate(Find("Firebase events"));
    }
}

TEST_F(Analytics, EventsWaitForTheStartUpAndGoOutInOrderWithTheirParameters) {
    Sink();
    // Raised before any manager exists: held by its own routine until one has started.
    pipe->InvokeCustomEvent("early", {{"count", 3}, {"ratio", 0.5}});
    // Well within the ten seconds an event may wait for a manager.
    RunFor(2);
    FBManager& manager = Manager();
    StartUp(manager);
    Frames(2);
    // The first session is sent by the start-up itself, before the waiting events are let through,
    // so it leads although the other was raised earlier.
    EXPECT_EQ(Events(), (std::vector<std::string>{"first_session", "early"}));

    // Once started, an event reaches the file before the raise returns; a text wins over an integer.
    Core::AnalyticEventPipe::AnalyticParameter both("level", "two");
    // The parameter now holds a text and an integer, and only the text may be written.
    both.longValue = 2;
    pipe->InvokeCustomEvent("both", {both});
    pipe->InvokeCustomEvent("empty", {});
    pipe->InvokeSimpleEvent("simple");
    const auto entries = AnalyticsService::ReadFile();
    // First session, early, both, empty and simple: no frame has run since the last three were
    // raised.
    ASSERT_EQ(entries.size(), 5u);
    ASSERT_EQ(entries[1].parameters.size(), 2u);
    EXPECT_EQ(entries[1].parameters[0].name, "count");
    EXPECT_EQ(std::get<std::int64_t>(entries[1].parameters[0].value), 3);
    EXPECT_EQ(std::get<double>(entries[1].parameters[1].value), 0.5);
    ASSERT_EQ(entries[2].parameters.size(), 1u);
    EXPECT_EQ(std::get<std::string>(entries[2].parameters[0].value), "two");
    EXPECT_EQ(entries[3].event, "empty");
    EXPECT_TRUE(entries[3].parameters.empty());
    EXPECT_EQ(entries[4].event, "simple");

    // A parameter with no value loses its own event only.
    Core::AnalyticEventPipe::AnalyticParameter none("nothing", 0);
    // Takes away the only value the constructor gave, leaving a name with nothing to send.
    none.longValue.reset();
    AllowError("Parameter null!");
    pipe->InvokeCustomEvent("broken", {none});
    pipe->InvokeSimpleEvent("after");
    EXPECT_EQ(Events().back(), "after");
    // The five from before and the one after; the broken event has left no line.
    EXPECT_EQ(Events().size(), 6u);
}

TEST_F(Analytics, AnEventWithNoManagerWithinTenSecondsIsDropped) {
    Sink();
    pipe->InvokeSimpleEvent("lonely");
    // Half a second short of the limit: the event must still be waiting, with nothing logged.
    RunFor(9.5f);
    EXPECT_TRUE(Errors().empty());
    AllowError("FirebaseManager could not initialize");
    RunFor(1);
    // At 10.5 seconds the event has been given up, with one error for it.
    ASSERT_EQ(Errors().size(), 1u);
    FBManager& manager = Manager();
    StartUp(manager);
    Frames(2);
    // A manager that starts later does not bring the dropped event back.
    EXPECT_EQ(Events(), std::vector<std::string>{"first_session"});
}

// The file is capped: a line that would pass the limit moves it to the older file, which the next move replaces.
TEST_F(Analytics, TheFileIsCappedAndOneOlderFileIsKept) {
    AnalyticsService& service = AnalyticsService::Instance();
    // There is no manager in this test, so logging is switched on by hand.
    service.SetAnalyticsCollectionEnabled(true);
    const std::string big(100 * 1024, 'x');
    const AnalyticsService::Parameter parameter{"filler", big};
    // Gives the sizes of the current and the older file. Before the first move there is no older
    // file, which sets the error code and counts as 0.
    const auto sizes = [] {
        std::error_code ec;
        const auto older = std::filesystem::file_size(AnalyticsService::OlderFile(), ec);
        return std::pair{std::filesystem::file_size(AnalyticsService::File()), ec ? 0 : older};
    };
    // Each line is a little over 100 KiB, so fifteen of them must cause exactly one move: with
    // none the older file would be missing, and with a second one event_0 would be gone.
    for (int i = 0; i < 15; ++i)
        service.LogEvent("event_" + std::to_string(i), std::span(&parameter, 1));
    EXPECT_LE(sizes().first, AnalyticsService::FileLimit);
    EXPECT_GT(sizes().second, 0u) << "the first lines went to the older file";
    ASSERT_EQ(Events().size(), 15u) << "nothing is lost at the first move";
    // The read-back covers both files and begins with the older one, so the order of the events
    // survives a move.
    EXPECT_EQ(Events().front(), "event_0");
    // Twenty-five more lines force further moves, each of which overwrites the older file and
    // loses the lines in it.
    for (int i = 15; i < 40; ++i)
        service.LogEvent("event_" + std::to_string(i), std::span(&parameter, 1));
    EXPECT_LE(sizes().first, AnalyticsService::FileLimit);
    EXPECT_LE(sizes().second, AnalyticsService::FileLimit);
    const std::vector<std::string> events = Events();
    EXPECT_LT(events.size(), 25u) << "the oldest lines went with the older file";
    EXPECT_EQ(events.back(), "event_39");
}

// A file that does not read as whole lines of events is kept aside at the run's first line, and a new one begun; a
// whole one is appended to.
TEST_F(Analytics, ADamagedFileIsKeptAsideAndLogged) {
    const std::string whole = "{\"time\":\"t\",\"event\":\"old\",\"parameters\":{},\"user_properties\":{}}\n";
    const struct {
        const char* name;
        std::string bytes; // none: a folder
        bool damaged;
    } cases[] = {
        {"whole", whole + whole, false},
        {"empty", "", false},
        {"cut short", whole + whole.substr(0, 20), true},
        {"zeroed", std::string(whole.size(), '\0'), true},
        {"a line of garbage", whole + "@@@\n" + whole, true},
        {"a folder", {}, true},
    };
    const std::filesystem::path file = AnalyticsService::File(), aside = file.string() + ".bad";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Also clears the .bad file of the case before, whose presence would spoil the check that
        // only damage creates one.
        Forget();
        std::filesystem::create_directories(file.parent_path());
        if (std::string(c.name) == "a folder")
            std::filesystem::create_directories(file / "inside");
        else
            std::ofstream(file, std::ios::binary) << c.bytes;
        // Errors add up over the cases, so each case counts only its own.
        const std::size_t before = Errors().size();
        if (c.damaged)
            AllowError("is damaged");
        AnalyticsService::Instance().SetAnalyticsCollectionEnabled(true);
        AnalyticsService::Instance().LogEvent("new");
        // The second event shows that the file is examined just once: a damaged file gives one
        // error, not two, and the new file is appended to.
        AnalyticsService::Instance().LogEvent("newer");
        EXPECT_EQ(std::filesystem::exists(aside), c.damaged);
        EXPECT_EQ(Errors().size() - before, c.damaged ? 1u : 0u);
        // Only the whole file keeps its two old lines ahead of the new ones. The old lines of a
        // damaged file went aside with it, even those that were still readable.
        std::vector<std::string> expected(std::string(c.name) == "whole" ? 2 : 0, "old");
        expected.insert(expected.end(), {"new", "newer"});
        EXPECT_EQ(Events(), expected);
    }
}

// The game and the analytics are both running before the handler wakes, so a room change is
// written at once and the tests need no waiting.
struct RoomSessions : Analytics {
    std::int64_t clock = Engine::DateTime(2026, 5, 1, 10, 0, 0).Ticks();
    FirebaseRoomSessionHandler* handler = nullptr;
    RoomSessions() {
        general->rooms.push_back(Room("MainMenu", 70, 80));
        Engine::DateTime::SetClockOverride(clock);
        StartGame();
        FBManager& manager = Manager();
        StartUp(manager);
        Sink();
        auto& o = Make("Room sessions");
        // As with the sink, the handler must not wake before it has its pipe.
        o.SetActive(false);
        handler = &o.Add<FirebaseRoomSessionHandler>();
        handler->eventPipe = pipe;
        o.SetActive(true);
        Frames(1);
    }
    // Moves only the overridden clock and runs no frame, so the times reported come from the date
    // and time and not from game time.
    void Stay(int seconds) {
        clock += seconds * Engine::DateTime::TicksPerSecond;
        Engine::DateTime::SetClockOverride(clock);
    }
    void Enter(const char* room) { camera->GoToRoom(room, 0, 0); }
    // Collects the time and the room of each room_session, in the order written. Both are sent as
    // texts; std::get throws if either has another type.
    std::vector<std::pair<std::string, std::string>> Sessions() {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& e : AnalyticsService::ReadFile())
            if (e.event == "room_session") {
                EXPECT_EQ(e.parameters.size(), 2u);
                EXPECT_EQ(e.parameters[0].name, "time_spent");
                out.emplace_back(std::get<std::string>(e.parameters[0].value),
                                 std::get<std::string>(e.parameters[1].value));
            }
        return out;
    }
};

TEST_F(RoomSessions, EachChangeReportsTheRoomLeftAndTheMainMenuIsSkipped) {
    Enter("Kitchen");
    Stay(65);
    Enter("Attic"); // 1_10 in the kitchen
    Stay(34);
    Enter("MainMenu"); // nothing, but the stopwatch starts again
    Stay(125);
    Enter("Hall"); // the attic, timed from the main menu
    using P = std::pair<std::string, std::string>;
    // The time is minutes and seconds, with the seconds brought to a ten: 65 s is 1 min 5 s and
    // becomes 1_10, and 125 s becomes 2_10. The attic's own 34 s are lost when the main menu
    // restarts the stopwatch. Room names are sent in lower case.
    EXPECT_EQ(Sessions(), (std::vector<P>{{"1_10", "kitchen"}, {"2_10", "attic"}}));
}

TEST_F(RoomSessions, AfterAPauseTheFirstChangeReportsNothing) {
    Enter("Kitchen");
    Stay(20);
    bool stop = false;
    // The flag is passed by reference and must come back unchanged, so the handler does not hold
    // up the pause.
    handler->ApplicationPause(stop);
    EXPECT_FALSE(stop);
    Enter("Attic");
    Stay(30);
    Enter("Hall");
    using P = std::pair<std::string, std::string>;
    // The kitchen's 20 s are dropped, since time away from the game could be mixed into them.
    // Entering the attic still restarts the stopwatch, so the next change reports a full 30 s.
    EXPECT_EQ(Sessions(), (std::vector<P>{{"0_30", "attic"}}));
}

} // namespace
} // namespace Mirrowen::Features::Testing
