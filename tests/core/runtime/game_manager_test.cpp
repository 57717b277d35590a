/*
 * Runs the game manager inside small scenes written as text, with recording doubles in place of
 * real managers and sharing. The doubles write each hook or service call to one log through a
 * global pointer, and the tests empty that log step by step to check the order of calls. The first
 * frame starts the managers and shows the overlay, and the load follows in later frames. Pausing,
 * resuming and resetting are then checked against that state. Timed events are polled by the same
 * frames, so their tests advance the world's clock.
 */
#include "core/runtime/mw_game_manager.hpp"

#include <gtest/gtest.h>

#include "core/content_fixture.hpp"
#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "core/runtime/game_services.hpp"
#include "core/runtime/save_folder_name_behaviour.hpp"
#include "core/singletons/manager_singleton.hpp"
#include "engine/device/device.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Core {

namespace {

// Managers are assets loaded from content and have no link to the fixture, so they reach its log
// through this pointer. While it is null, notes are dropped.
std::vector<std::string>* hookLog = nullptr;

void Note(const std::string& what) {
    if (hookLog)
        hookLog->push_back(what);
}

// A manager that writes its hooks, and plays the camera manager's part in pausing and resuming.
class RecordingManager : public ManagerSingleton<RecordingManager>,
                         public ICameraRooms,
                         public IGiftSounds,
                         public ILastRoom {
public:
    // Registered below as a saved field, so each content file sets its own value.
    int order = 0;
    int Order() const override { return order; }
    void HandleAwake() override { Note(Name() + ".awake"); }
    void HandleStart() override { Note(Name() + ".start"); }
    void HandleUpdate() override { Note(Name() + ".update"); }
    void HandleLateUpdate() override { Note(Name() + ".late"); }
    void HandleDisable() override { Note(Name() + ".disable"); }
    void ShowFirstRoomNow() override { Note(Name() + ".first room"); }
    void SendRoomChangedEvent() override { Note(Name() + ".room changed"); }
    void PlayGiftSound(const std::string& sound) override { Note(Name() + ".sound " + sound); }
    void ForgetLastRoom() override { Note(Name() + ".forget room"); }
};
MW_COMPONENT(RecordingManager, Engine::DataAsset, order);

// A data asset that is no manager.
class PlainAsset : public Engine::DataAsset {};
MW_COMPONENT(PlainAsset, Engine::DataAsset);

// Keeps saved references that a load would have filled with numbers only.
class SavedPair : public Engine::Behaviour {
public:
    RComponent part;
    RGameObject other;
};
MW_COMPONENT(SavedPair, Engine::Behaviour, part, other);

// Stands in for the sharing service and only notes that it was asked. Nothing is really saved,
// loaded or deleted.
class RecordingSharing : public ISharingService {
public:
    void SetupSharing() override { Note("setup"); }
    void Save() override { Note("save"); }
    void Load() override { Note("load"); }
    void DeleteAllSavesOfGames() override { Note("delete saves"); }
};

// Answers every timer call by writing its name and the time.
class Ticker : public MWBehaviour {
public:
    // Tick stores the time as it is and Tock stores it negated, so the sign tells which callback
    // made an entry.
    std::vector<float> at;
    void Tick(MWGameManager::TimedEventsDispatcher::TimedEvent&) { at.push_back(Engine::Time()); }
    void Tock(MWGameManager::TimedEventsDispatcher::TimedEvent&) { at.push_back(-Engine::Time()); }
};
MW_COMPONENT(Ticker, MWBehaviour);

struct GameManagerTest : Testing::ContentTest {
    std::vector<std::string> log;
    RecordingSharing sharing;

    // The services and device values are global, so they are set before a scene wakes a manager,
    // and the destructor puts them all back. The 500 MB of free space lies above the limit of 100
    // at which sharing is switched on.
    GameManagerTest() {
        hookLog = &log;
        GameServices::sharing = &sharing;
        Engine::Device::SetMemoryMB(4096);
        Engine::Device::SetSystemLevel(30);
        Engine::Device::SetFreeSpaceMB(500);
        // The orders are 50, 10 and 60 while scenes list sound, camera, pool. Hooks that run by
        // order therefore give camera, sound, pool, which differs from the order of the list.
        for (auto [name, order] : {std::pair{"sound", 50}, {"camera", 10}, {"pool", 60}})
            WriteContent(std::string("data/") + name + ".yaml",
                         "RecordingManager: {order: " + std::to_string(order) + "}\n");
    }
    ~GameManagerTest() override {
        // Cleared before the log and the base fixture are destroyed, so hooks that run during
        // their teardown cannot write to a dead vector.
        hookLog = nullptr;
        GameServices::sharing = nullptr;
        Engine::Device::SetMemoryMB(std::nullopt);
        Engine::Device::SetSystemLevel(std::nullopt);
        Engine::Device::SetFreeSpaceMB(std::nullopt);
    }
    // The argument is pasted into the scene text as a YAML list, so "[]" gives a game without
    // managers. The overlay starts inactive, which lets the tests see the game switch it on.
    MWGameManager& Game(const std::string& managers = "[data/sound, data/camera, data/pool]") {
        LoadScene(R"(
- {name: Folder, SaveFolderNameBehaviour: {_defaultGameSaveFolder: house}}
- {name: Overlay, active: false}
- {name: Game, MWGameManager: {managers: )" +
                  managers + R"(, loadObject: /Overlay}}
)");
        return *Find("Game").Get<MWGameManager>();
    }
    // Hands over the log and leaves it empty, so each expectation covers only the calls since the
    // last Take.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

TEST_F(GameManagerTest, ManagersRunInOrderInEveryHookAndTheFirstLoadComesAfterTheOverlay) {
    MWGameManager& game = Game();
    EXPECT_EQ(SaveFolderNameBehaviour::SaveFolderName(), "house");
    // Loading the scene already wakes the managers, and sharing is set up after the last of them.
    EXPECT_EQ(Take(), (std::vector<std::string>{"camera.awake", "sound.awake", "pool.awake", "setup"}));
    EXPECT_TRUE(game.GetManager<RecordingManager>());
    Frames(1);
    // One hook finishes for all managers before the next begins: every start comes before the
    // first update, and every update before the first late update.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"camera.start", "sound.start", "pool.start", "camera.update", "sound.update",
                                        "pool.update", "camera.late", "sound.late", "pool.late"}));
    EXPECT_TRUE(game.GameStarted());
    // After the first frame the overlay is visible and the game is loading, but the log above
    // holds no load yet. That call comes in a later frame.
    EXPECT_TRUE(Find("Overlay").ActiveSelf());
    EXPECT_TRUE(game.IsLoading());
    Frames(3);
    std::vector<std::string> seen = Take();
    // The per-frame hooks repeat in every frame and would hide the two calls that matter here.
    std::erase_if(seen, [](const std::string& s) { return s.ends_with("update") || s.ends_with("late"); });
    EXPECT_EQ(seen, (std::vector<std::string>{"load", "camera.room changed"}));
    EXPECT_FALSE(Find("Overlay").ActiveSelf());
    EXPECT_FALSE(game.IsLoading());
    Find("Game").SetActive(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"camera.disable", "sound.disable", "pool.disable"}));
}

TEST_F(GameManagerTest, WithTooLittleSpaceNothingIsSavedOrLoadedAndTheStartIsImmediate) {
    struct Case {
        std::int64_t freeMB;
        bool sharing;
    };
    // The two cases sit on either side of the limit: 99 MB switches sharing off, 100 MB leaves it
    // on.
    for (const Case& c : {Case{99, false}, Case{100, true}}) {
        // Has to come before Game, because loading the scene wakes the manager and enableSharing
        // is checked right after that.
        Engine::Device::SetFreeSpaceMB(c.freeMB);
        MWGameManager& game = Game("[data/camera]");
        EXPECT_EQ(game.enableSharing, c.sharing) << c.freeMB;
        int focused = 0;
        game.focused.Add(nullptr, [&](Ref<MWBehaviour>) { ++focused; });
        Take();
        Frames(1);
        // The focused event is raised once in the first frame in both cases, whether or not a load
        // follows.
        EXPECT_EQ(focused, 1);
        const std::vector<std::string> firstFrame = Take();
        // Without sharing there is nothing to wait for, so the room event comes in the first frame
        // and the overlay stays hidden. With sharing it is still outstanding at this point.
        EXPECT_EQ(std::count(firstFrame.begin(), firstFrame.end(), "camera.room changed"), c.sharing ? 0 : 1);
        EXPECT_EQ(Find("Overlay").ActiveSelf(), c.sharing);
        Frames(4);
        const std::vector<std::string> later = Take();
        EXPECT_EQ(std::count(later.begin(), later.end(), "load"), c.sharing ? 1 : 0);
        // Removes this case's objects, so the next pass finds its own Overlay and Game by the same
        // names.
        world.UnloadScene(*world.ActiveScene());
    }
}

TEST_F(GameManagerTest, PauseAndResumeRunOnlyFromTheRightStateAndNeverDuringALoad) {
    MWGameManager& game = Game("[data/camera]");
    Frames(1);
    Take();
    world.SetPaused(true); // the load is still running
    EXPECT_TRUE(Take().empty());
    // Lets the load finish. The world is still paused, but the game ignored that pause, so the
    // resume below finds nothing to undo.
    Frames(4);
    Take();
    world.SetPaused(false); // not paused: nothing
    EXPECT_TRUE(Take().empty());
    world.SetPaused(true);
    // The first room is shown before the save is made, and both happen within the pause call,
    // without a frame in between.
    EXPECT_EQ(Take(), (std::vector<std::string>{"camera.first room", "save"}));
    EXPECT_TRUE(game.IsPaused);
    // A direct call while IsPaused is set does nothing, so one pause makes one save.
    game.ApplicationPause(); // again while paused
    EXPECT_TRUE(Take().empty());
    world.SetPaused(false);
    EXPECT_FALSE(game.IsPaused);
    // Resuming loads once, and the frames give that load time to run.
    Frames(4);
    const std::vector<std::string> seen = Take();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "load"), 1);
}

TEST_F(GameManagerTest, TheStartBindsSavedReferencesToTheScenesIdentifiersBeforeTheManagersStart) {
    LoadScene(R"(
- {name: Folder, SaveFolderNameBehaviour: {_defaultGameSaveFolder: house}}
- {name: Lamp, MWIdentifier: {ID: 4}, SpriteRenderer: {}}
- {name: Holder, SavedPair: {part: {_typeId: "Engine:Mirrowen.Engine.SpriteRenderer", _objectId: 4}, other: {_objectId: 4}}}
- {name: Game, MWGameManager: {managers: [data/camera]}}
)");
    auto& holder = *Find("Holder").Get<SavedPair>();
    // Loading the scene fills in the number only. The target is found during the first frame.
    EXPECT_FALSE(holder.other.IsAssigned());
    Frames(1);
    EXPECT_EQ(holder.other.Target().Get(), &Find("Lamp"));
    EXPECT_EQ(holder.part.GetTarget<Engine::SpriteRenderer>().Get(), Find("Lamp").Get<Engine::SpriteRenderer>().Get());
}

// Each entry's manager part is kept from the frame before; whatever is done to the list between frames, the next
// frame's hooks run for the list as it stands.
TEST_F(GameManagerTest, TheHooksFollowEveryChangeToTheListOfManagers) {
    WriteContent("data/bell.yaml", "RecordingManager: {order: 70}\n");
    WriteContent("data/plain.yaml", "PlainAsset: {}\n");
    // Reports a failed load with the loader's own message. The downcast relies on the requested
    // types deriving from DataAsset, which both types used here do.
    const auto load = [&](const Engine::TypeInfo& type, const char* name) {
        std::string error;
        Engine::Object* asset = Engine::Assets::Load(type, Content(), name, error);
        EXPECT_TRUE(asset) << error;
        return Ref<Engine::DataAsset>(static_cast<Engine::DataAsset*>(asset));
    };
    const Ref<Engine::DataAsset> bell = load(Engine::TypeOf<RecordingManager>(), "data/bell");
    const Ref<Engine::DataAsset> plain = load(Engine::TypeOf<PlainAsset>(), "data/plain");
    MWGameManager& game = Game();
    struct Case {
        const char* what;
        std::function<void(std::vector<Ref<Engine::DataAsset>>&)> change;
        std::vector<std::string> updates;
    };
    // Every case starts from camera, sound, pool and names the managers whose update must run in
    // the frame after the change.
    const std::vector<Case> cases = {
        {"nothing changed", [](auto&) {}, {"camera", "sound", "pool"}},
        {"two swapped places", [](auto& m) { std::swap(m[0], m[1]); }, {"sound", "camera", "pool"}},
        {"one replaced by another", [&](auto& m) { m[1] = bell; }, {"camera", "bell", "pool"}},
        {"one left out", [](auto& m) { m.erase(m.begin()); }, {"sound", "pool"}},
        {"one added", [&](auto& m) { m.push_back(bell); }, {"camera", "sound", "pool", "bell"}},
        {"one replaced by no manager",
         [&](auto& m) {
             // Allowed twice for the single frame that follows. The entry is passed over, and the
             // managers behind it still run.
             AllowError("is not a manager");
             AllowError("is not a manager");
             m[0] = plain;
         },
         {"sound", "pool"}},
        {"one unloaded",
         [&](auto& m) {
             AllowError("is not a manager");
             AllowError("is not a manager");
             // The reference stays in the list although its asset is gone, so the hooks must
             // notice that and not call through a part they kept.
             Engine::Assets::Unload(*m[2].Get());
         },
         {"camera", "sound"}},
        {"one unloaded and loaded anew in its place",
         [&](auto& m) {
             // The slot receives a newly loaded object under the same name, so a part kept from
             // the unloaded one would be stale.
             Engine::Assets::Unload(*m[1].Get());
             m[1] = load(Engine::TypeOf<RecordingManager>(), "data/sound");
         },
         {"camera", "sound", "pool"}},
    };
    // Gets the managers' start out of the way before the first case.
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores the full list, since the previous case may have dropped, replaced or unloaded
        // entries.
        game.managers = {load(Engine::TypeOf<RecordingManager>(), "data/camera"),
                         load(Engine::TypeOf<RecordingManager>(), "data/sound"),
                         load(Engine::TypeOf<RecordingManager>(), "data/pool")};
        // Runs one frame with the restored list, so the change meets a game that has already
        // worked with these entries.
        Frames(1);
        Take();
        c.change(game.managers);
        Frames(1);
        std::vector<std::string> updates;
        // The suffix ".update" has 7 characters, so "camera.update" is cut to "camera".
        for (const std::string& s : Take())
            if (s.ends_with(".update"))
                updates.push_back(s.substr(0, s.size() - 7));
        EXPECT_EQ(updates, c.updates);
    }
}

TEST_F(GameManagerTest, EmptyManagerEntriesAreDroppedAtCreation) {
    auto& holder = Make("Game");
    // The holder is inactive while the component is added, so the list can be filled before
    // activation wakes the game and checks its entries. Each of the two nulls accounts for one
    // message.
    holder.SetActive(false);
    auto& game = holder.Add<MWGameManager>();
    game.managers = {nullptr, nullptr};
    AllowError("Please reselect the manager in inspector to update references!");
    AllowError("Please reselect the manager in inspector to update references!");
    holder.SetActive(true);
    EXPECT_TRUE(game.managers.empty());
}

TEST_F(GameManagerTest, TimedEventsAreDueFromTheirLastCallAndRemovalIsDeferredToThePoll) {
    MWGameManager& game = Game("[]");
    auto& ticker = Make("Ticker").Add<Ticker>();
    auto& timers = game.eventsDispatcher;
    // Moves the clock well past zero, so a due time counted from zero instead of from the adding
    // would show.
    RunFor(10.f);
    const float added = Engine::Time();
    // With false as the last argument the first call waits a full interval. With true, as for Tock
    // below, it comes at the next poll.
    timers.AddTimedEvent<&Ticker::Tick>(&ticker, 2.f, false);
    RunFor(4.5f);
    // With an interval of 2, calls fall shortly after 2 and 4 seconds, so 4.5 seconds hold exactly
    // two.
    ASSERT_EQ(ticker.at.size(), 2u);
    EXPECT_GE(ticker.at[0], added + 2.f);
    // A call can only happen on a frame, so one and a half frames at 60 a second are allowed as
    // delay.
    EXPECT_LT(ticker.at[0], added + 2.f + 1.5f / 60);
    EXPECT_GE(ticker.at[1], ticker.at[0] + 2.f);
    EXPECT_EQ(timers.GetTimedEventInterval<&Ticker::Tick>(&ticker), 2.f);
    // An event that is not listed answers -1.
    EXPECT_EQ(timers.GetTimedEventInterval<&Ticker::Tock>(&ticker), -1.f);

    ticker.at.clear();
    timers.AddTimedEvent<&Ticker::Tock>(&ticker, 100.f, true);
    timers.AddTimedEvent<&Ticker::Tock>(&ticker, 100.f, true);
    // Only marks the first copy, which stays listed until the poll. The second call finds that
    // same copy again, so the other Tock survives.
    timers.RemoveTimedEvent<&Ticker::Tock>(&ticker);
    timers.RemoveTimedEvent<&Ticker::Tock>(&ticker); // the same first copy: nothing more
    timers.RemoveTimedEvent<&Ticker::Tick>(&ticker);
    Frames(1);
    // The poll drops the marked Tock and the Tick without calling them, which leaves one event.
    EXPECT_EQ(timers.Count(), 1u);
    ASSERT_EQ(ticker.at.size(), 1u); // the second copy, at once
    EXPECT_LT(ticker.at[0], 0.f);
}

TEST_F(GameManagerTest, AResetDeletesTheSavesAndReloadsTheActiveScene) {
    MWGameManager& game = Game("[data/camera]");
    std::string reloaded;
    // The replacement holds a reference to a local string, so it has to be taken out again before
    // the test ends.
    GameServices::reloadScene = [&](const std::string& name) { reloaded = name; };
    game.onBeforeReset.Add(nullptr, [&](Ref<MWBehaviour>) { Note("before reset"); });
    Take();
    MWGameManager::Reset();
    GameServices::reloadScene = nullptr;
    // Subscribers hear of the reset before anything is deleted, and the last room is forgotten
    // after the saves are gone.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"before reset", "camera.sound Reset", "delete saves", "camera.forget room"}));
    EXPECT_EQ(reloaded, "inline.yaml");
}

TEST_F(GameManagerTest, AnEmptySaveFolderNameIsAnError) {
    AllowError("invalid save folder name in Folder");
    LoadScene("- {name: Folder, SaveFolderNameBehaviour: {}}\n");
    EXPECT_EQ(SaveFolderNameBehaviour::SaveFolderName(), "");
}

} // namespace
} // namespace Mirrowen::Core
