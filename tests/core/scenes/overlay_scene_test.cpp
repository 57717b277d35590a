/*
 * Opens and closes overlay scenes through the SupervisorSceneLoader and checks what each step
 * leaves behind: the scene itself, the names told to the listeners, the caller's arguments and the
 * mute of the room. OverlayTest runs on the small game of SpineTest, while LocationOverlayTest
 * builds a location from scene files with real rooms and a camera manager. ArgsReader sits in the
 * overlay and keeps what it saw at its start in globals, because the mute is over by the time the
 * test looks. One test reads scene metadata instead.
 */
#include <gtest/gtest.h>

#include "core/camera/mw_camera_manager.hpp"
#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/rooms/mw_room.hpp"
#include "core/scenes/scene_meta_behaviour.hpp"
#include "core/scenes/supervisor_scene_loader.hpp"
#include "core/sound/spine_fixture.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {
namespace {

SceneArgumentsRef seenArgs;
bool sawMute = false;

// Sits in an overlay scene and reads what its caller passed, as the album or a minigame would.
class ArgsReader : public Engine::Behaviour {
protected:
    // Runs while the load is still being finished, so the arguments can be fetched and the mute is
    // still held; the first test finds both gone two frames after the call.
    void WhenStarted() override {
        Ref<SupervisorSceneLoader> loader = MWUtilities::FindAllComponentsOfType<SupervisorSceneLoader>().front();
        loader->TryGetArgs(Owner().GetScene(), seenArgs);
        // A count above zero means that a handle is held at this moment, whichever room it mutes.
        sawMute = RoomMuteBehaviour::Counter().RefCount() > 0;
    }
};
MW_COMPONENT(ArgsReader, Engine::Behaviour);

struct OverlayTest : Testing::SpineTest {
    std::vector<std::string> loaded, unloaded;
    OverlayTest() {
        // These globals outlive the fixture, so a value left by an earlier test could make a check
        // pass wrongly.
        seenArgs = nullptr;
        sawMute = false;
        WriteContent("overlays/album.yaml", "- {name: Album, ArgsReader: {}}\n");
    }
    // Call it once in a test and keep the reference: each call sets up the game and adds the
    // recording listeners again.
    SupervisorSceneLoader& Supervisor() {
        Game("- {name: Supervisor, SupervisorSceneLoader: {}}\n");
        auto& s = *Find("Supervisor").Get<SupervisorSceneLoader>();
        s.OnSceneLoaded.Add(&s, [this](std::string n) { loaded.push_back(n); });
        s.OnSceneUnloaded.Add(&s, [this](std::string n) { unloaded.push_back(n); });
        Frames(2); // the game starts, and the room mute with it
        return s;
    }
};

TEST_F(OverlayTest, AnOverlaySceneLoadsOverAMutedRoomAndUnloads) {
    SupervisorSceneLoader& s = Supervisor();
    auto args = std::make_shared<const SceneArguments>(SceneArguments{std::string("stickers"), 3});
    s.StartSceneAdditive("overlays/album", args);
    // No frame has passed since the call, so the mute is taken inside StartSceneAdditive itself.
    // The one drop comes with it, since taking a mute handle makes the camera drop what is held.
    EXPECT_TRUE(Room("Kitchen").muted);
    EXPECT_EQ(Camera().drops, 1);
    Frames(2);
    ASSERT_NE(world.FindScene("overlays/album"), nullptr);
    // Compares the pointers: the overlay receives the very object that the caller passed, not an
    // equal copy.
    EXPECT_EQ(seenArgs.get(), args.get());
    EXPECT_TRUE(sawMute);
    EXPECT_EQ(loaded, std::vector<std::string>{"overlays/album"});
    EXPECT_FALSE(Room("Kitchen").muted);
    SceneArgumentsRef after;
    // The arguments are not kept for as long as the scene is open; a late lookup fails, so an
    // overlay has to read them when it starts.
    EXPECT_FALSE(s.TryGetArgs(world.FindScene("overlays/album"), after));

    s.StopScene("overlays/album");
    Frames(2);
    EXPECT_EQ(world.FindScene("overlays/album"), nullptr);
    EXPECT_EQ(unloaded, std::vector<std::string>{"overlays/album"});
    EXPECT_NO_THROW(Find("Kitchen"));
}

TEST_F(OverlayTest, EveryWayOutOfALoadGivesTheMuteBack) {
    SupervisorSceneLoader& s = Supervisor();
    // Refused: logged, and the room sounds again at once.
    AllowError("Cannot load scene!");
    s.StartSceneAdditive("overlays/missing");
    // Checked without running a frame: a refused load has to release its handle before the call
    // returns.
    EXPECT_FALSE(Room("Kitchen").muted);
    EXPECT_TRUE(loaded.empty());

    // A failing listener.
    AllowError("no album today");
    // Added after the recording listener. The exception comes at the end of the load, and the
    // handle must be released all the same.
    s.OnSceneLoaded.Add(&s, [](std::string) { throw std::runtime_error("no album today"); });
    s.StartSceneAdditive("overlays/album");
    Frames(2);
    // The count is checked besides the room, because a leaked handle would keep a later mute from
    // being lifted even if the room sounds now.
    EXPECT_EQ(RoomMuteBehaviour::Counter().RefCount(), 0u);
    EXPECT_FALSE(Room("Kitchen").muted);

    // Stopped because the loader went while the load ran.
    s.StartSceneAdditive("overlays/album", std::make_shared<const SceneArguments>(SceneArguments{1}));
    EXPECT_TRUE(Room("Kitchen").muted);
    // The owner goes at once, with no frame in between, so the running load must give its handle
    // back during the destruction. The reference `s` is dead after this line.
    Engine::DestroyImmediate(s.Owner());
    EXPECT_EQ(RoomMuteBehaviour::Counter().RefCount(), 0u);
    EXPECT_FALSE(Room("Kitchen").muted);
}

TEST_F(OverlayTest, AHeldActivationKeepsTheTaskWaitingUntilTheCallerAllowsIt) {
    SupervisorSceneLoader& s = Supervisor();
    bool allow = false;
    float lastProgress = -1;
    // The callback receives the progress together with the load, and through the load the caller
    // lets the scene activate. It captures `allow` and `lastProgress` by reference, so both are
    // declared before the task and outlive it.
    Engine::Task<> task = s.StartSceneAdditiveAsync("overlays/album", true, [&](float p, Engine::SceneLoad& load) {
        lastProgress = p;
        if (allow)
            load.SetAllowActivation(true);
    });
    Frames(5);
    EXPECT_FALSE(task.IsDone());
    // With activation held the progress stops at 0.9, and the room stays muted for as long as the
    // wait lasts.
    EXPECT_FLOAT_EQ(lastProgress, 0.9f);
    EXPECT_TRUE(Room("Kitchen").muted);
    allow = true;
    // Setting the flag does nothing by itself; the callback reads it on a later frame, and the
    // activation and the end of the task need frames after that.
    Frames(4);
    EXPECT_TRUE(task.IsDone());
    EXPECT_NE(Find("Album").Get<ArgsReader>(), nullptr);
    EXPECT_FALSE(Room("Kitchen").muted);
}

TEST_F(OverlayTest, UnloadingASceneThatIsNotLoadedStillTellsTheListeners) {
    SupervisorSceneLoader& s = Supervisor();
    // There is nothing to unload, yet the task ends and the event is raised, so a listener that
    // waits for the name is not left waiting.
    Engine::Task<> task = s.StopSceneAsync("overlays/album");
    Frames(1);
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(unloaded, std::vector<std::string>{"overlays/album"});
}

TEST_F(OverlayTest, APauseClosesTheOverlayUnlessTheGameIgnoresFocus) {
    WriteContent("overlays/wheel.yaml",
                 "- {name: Wheel, PauseLeaveSceneBehaviour: {closingSceneName: overlays/wheel}}\n");
    SupervisorSceneLoader& s = Supervisor();
    // The listening round comes first because it closes the overlay, so the second round can open
    // it afresh. The second one leaves it open.
    for (bool listening : {true, false}) {
        Find("Game").Get<MWGameManager>()->listenToFocusUnfocus = listening;
        s.StartSceneAdditive("overlays/wheel");
        Frames(2);
        auto& leave = *Find("Wheel").Get<PauseLeaveSceneBehaviour>();
        world.SetPaused(true);
        world.SetPaused(false);
        // Checked before any frame runs: the pause sets the flag directly, and in the listening
        // round `leave` is destroyed with its scene during the frames below.
        EXPECT_EQ(leave.LeavingSceneTriggered(), listening);
        Frames(2);
        EXPECT_EQ(world.FindScene("overlays/wheel") == nullptr, listening) << listening;
    }
}

// The same over a real location: the camera manager knows the current room, whose own music sources go silent while
// the overlay loads, and the overlay is a scene file of its own.
struct LocationOverlayTest : Testing::ContentTest {
    std::unique_ptr<Engine::SceneLoader> loader;
    LocationOverlayTest() {
        GameServices::sharing = nullptr;
        WriteContent("data/camera.yaml", "MWCameraManager: {interactiveLayer: 256}\n");
        // The Garden object stands at x = 15, the middle of its limits 8 and 22. The start room is
        // Kitchen, whose limits -7 to 7 hold the camera at x = 0.
        WriteContent("data/general.yaml", R"(MWGeneralGameManager:
  startRoom: {RoomName: Kitchen}
  rooms: [{RoomName: Kitchen, leftLimit: -7, rightLimit: 7}, {RoomName: Garden, leftLimit: 8, rightLimit: 22}]
)");
        WriteContent("locations/meadow/meadow.yaml", R"(
- {name: Folder, SaveFolderNameBehaviour: {_defaultGameSaveFolder: meadow}}
- {name: Game, MWGameManager: {enableSharing: false, managers: [data/camera, data/general]}}
- {name: Main Camera, tag: MainCamera, at: [0, 3.84, -10], Camera: {}, MWCameraBounds: {}}
- {name: Mute, RoomMuteBehaviour: {}}
- {name: Supervisor, SupervisorSceneLoader: {}}
- {name: Kitchen, MWRoom: {RoomTag: {RoomName: Kitchen}}}
- {name: Garden, at: [15, 0], MWRoom: {RoomTag: {RoomName: Garden}}}
)");
        WriteContent("overlays/album.yaml", "- {name: Album, children: [{name: Page}]}\n");
        loader = std::make_unique<Engine::SceneLoader>(world, Content());
    }
    ~LocationOverlayTest() override {
        // The instances and the sharing flag are static, so they are put back here for the tests
        // that follow.
        MWCameraManager::Instance = nullptr;
        MWGeneralGameManager::Instance = nullptr;
        MWSharingHooks::sharingEnabled = true;
    }
    MWRoom& Room(const char* name) { return *Find(name).Get<MWRoom>(); }
};

TEST_F(LocationOverlayTest, AnOverlaySceneLoadsOverTheMutedCurrentRoomAndUnloads) {
    loader->Load("locations/meadow/meadow");
    Frames(3); // loaded, started, and the game has started
    // A mute reaches the room only after the game has started, so the checks below would mean
    // nothing without this.
    ASSERT_TRUE(MWGameManager::Instance() && MWGameManager::Instance()->GameStarted());
    auto& supervisor = *Find("Supervisor").Get<SupervisorSceneLoader>();
    std::vector<std::string> loaded, unloaded;
    supervisor.OnSceneLoaded.Add(&supervisor, [&](std::string n) { loaded.push_back(n); });
    supervisor.OnSceneUnloaded.Add(&supervisor, [&](std::string n) { unloaded.push_back(n); });
    EXPECT_FALSE(Room("Kitchen").Mute());

    supervisor.StartSceneAdditive("overlays/album");
    EXPECT_TRUE(Room("Kitchen").Mute()) << "the current room is muted while the overlay loads";
    // Just the current room is muted; its neighbour is left alone.
    EXPECT_FALSE(Room("Garden").Mute());
    Frames(2);
    ASSERT_NE(world.FindScene("overlays/album"), nullptr);
    EXPECT_NE(world.FindScene("locations/meadow/meadow"), nullptr) << "loaded on top, not in place";
    EXPECT_NO_THROW(Find("Album/Page"));
    EXPECT_EQ(loaded, std::vector<std::string>{"overlays/album"});
    EXPECT_FALSE(Room("Kitchen").Mute());

    supervisor.StopScene("overlays/album");
    Frames(2);
    EXPECT_EQ(world.FindScene("overlays/album"), nullptr);
    EXPECT_EQ(unloaded, std::vector<std::string>{"overlays/album"});
    EXPECT_NO_THROW(Find("Kitchen"));
    EXPECT_FALSE(Room("Kitchen").Mute());
}

// A scene's metadata: only a root object's counts; the first attached match wins; tags are exact.
class Provider : public Engine::DataAsset {};
MW_COMPONENT(Provider, Engine::DataAsset);

TEST_F(OverlayTest, SceneMetadataIsFoundOnRootObjectsOnly) {
    WriteContent("data/first.yaml", "Provider: {}\n");
    WriteContent("data/second.yaml", "Provider: {}\n");
    Engine::Scene& scene = LoadScene(R"(
- {name: Meta, SceneMetaBehaviour: {_objects: [data/first, data/second], _tags: [Boot]}}
- {name: Other, children: [{name: Deep, SceneMetaBehaviour: {_tags: [Hidden]}}]}
)");
    Provider* found = nullptr;
    ASSERT_TRUE(SceneMetaBehaviourExtensions::TryGetAttachedObject(&scene, found));
    // Both assets are Providers, so the order in `_objects` decides. The name is the last part of
    // the path: "data/first" gives "first".
    EXPECT_EQ(found->Name(), "first");
    // Asked for by the base class, both assets match.
    EXPECT_EQ(SceneMetaBehaviourExtensions::GetAttachedObjects<Engine::DataAsset>(&scene).size(), 2u);
    EXPECT_TRUE(SceneMetaBehaviourExtensions::HaveTag(&scene, "Boot"));
    EXPECT_FALSE(SceneMetaBehaviourExtensions::HaveTag(&scene, "boot"));
    EXPECT_FALSE(SceneMetaBehaviourExtensions::HaveTag(&scene, "Hidden"));
    LoadScene("- {name: Bare, children: [{name: Deep, SceneMetaBehaviour: {_objects: [data/first]}}]}\n", "bare");
    EXPECT_FALSE(SceneMetaBehaviourExtensions::TryGetAttachedSceneObject(Find("Bare"), found));
    // `found` still pointed to "first" from the lookup above, so a failed lookup must reset it to
    // null and not leave the old value.
    EXPECT_EQ(found, nullptr);
}

} // namespace
} // namespace Mirrowen::Core
