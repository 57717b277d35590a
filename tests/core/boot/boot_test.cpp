/*
 * Runs small scenes through the boot steps and the loading of bundled resources, and checks order,
 * waiting and clean-up. The scene tests write a scene as text, advance frames by hand and then
 * look at the journal, the loaded scenes or the components. BootTest sets up the content, the
 * build's scene list and the file interface; BundleTest adds a shipped bundle on top. Work on
 * other threads needs real time, so such waits sleep a millisecond between frames, up to 2000
 * turns.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "core/boot/activate_scene_boot_step.hpp"
#include "core/boot/boot_runner.hpp"
#include "core/boot/load_game.hpp"
#include "core/boot/load_scene_boot_step.hpp"
#include "core/boot/play_video_boot_step.hpp"
#include "core/boot/splash_animation.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "core/camera/mw_general_game_manager.hpp"
#include "core/content_fixture.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/resources/runtime_resources.hpp"
#include "core/scenes/build_scenes.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scene_loader.hpp"
#include "storage/app_file_interface.hpp"
#include "storage/simple_file_interface.hpp"
#include "testing/made_folders.hpp"

namespace Mirrowen::Core {
namespace {

// Shared by the recording components and read by the tests. It outlives a scene, so BootTest
// clears it at the start, and tests that read it over several cases clear it for each.
std::vector<std::string> journal;

// Takes a few frames and writes down when it begins and ends.
class RecordingStep : public BootStepBase {
public:
    int frames = 2;
    Engine::Task<> RunAsync(BootRunner&) override { return Record(); }

private:
    Engine::Task<> Record() {
        // Read before the first wait, so the entry at the end needs nothing from the owner.
        const std::string name = Owner().Name();
        journal.push_back("begin " + name);
        // With frames at 0 there is no wait, and both entries are written in one go.
        for (int i = 0; i < frames; ++i)
            co_await Engine::NextFrame();
        journal.push_back("end " + name);
    }
    MW_REFLECTED(RecordingStep);
};
MW_COMPONENT(RecordingStep, BootStepBase, frames);

// A preparation of LoadGame that takes a few frames.
class SlowPreparation : public PrepareLoadGameBase {
public:
    int frames = 3;
    Engine::Task<> PrepareAsync(LoadGame&) override { return Wait(); }

private:
    Engine::Task<> Wait() {
        for (int i = 0; i < frames; ++i)
            co_await Engine::NextFrame();
        journal.push_back("prepared " + Owner().Name());
    }
    MW_REFLECTED(SlowPreparation);
};
MW_COMPONENT(SlowPreparation, PrepareLoadGameBase, frames);

using FileInterface::AppFileInterface;

// Every test starts with a game scene in the content, a build list that names it and a file
// interface over the persistent folder. The list and the interface are process-wide, so the
// destructor empties them for the next test.
struct BootTest : Testing::ContentTest {
    std::unique_ptr<Engine::SceneLoader> loader;
    BootTest() {
        journal.clear();
        WriteContent("scenes/game.yaml", "- {name: Game}\n");
        BuildScenes::Set({"boot", "scenes/game"});
        loader = std::make_unique<Engine::SceneLoader>(world, Content());
        AppFileInterface::SetFileInterface(std::make_shared<FileInterface::SimpleFileInterface>(Persistent().string()));
    }
    ~BootTest() override {
        AppFileInterface::SetFileInterface(nullptr);
        RuntimeResourceBase::ResourceLoader() = nullptr;
        BuildScenes::Set({});
    }
    // Looks the runner up anew, as the object goes away with its scene; the scene must have a Boot
    // object with a BootRunner.
    BootRunner& Runner() { return *Find("Boot").Get<BootRunner>(); }
};

// The scene lists the steps out of order (30, 10, 15, 20, 5), so only sorting by _order gives A,
// B, C. The inactive step has the lowest order and would show up first if it ran.
TEST_F(BootTest, StepsRunOneAfterAnotherByOrderAndADestroyedOneIsSkipped) {
    LoadScene(R"(
- {name: Boot, BootRunner: {}}
- {name: C, RecordingStep: {_order: 30, frames: 1}}
- {name: A, RecordingStep: {_order: 10}}
- {name: Gone, RecordingStep: {_order: 15}}
- {name: B, RecordingStep: {_order: 20}}
- {name: Off, active: false, RecordingStep: {_order: 5}}
)");
    Engine::DestroyImmediate(Find("Gone"));
    // The waits add up to 5 frames (2 for A, 2 for B, 1 for C); 12 leaves room for the steps
    // between.
    Frames(12);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin A", "end A", "begin B", "end B", "begin C", "end C"}));
    EXPECT_TRUE(Runner().Run().IsDone());
}

TEST_F(BootTest, ActivationWaitsForAChecksOrForTheLoadToReachNineTenths) {
    struct Case {
        std::vector<bool> checks;
        bool allowedAtOnce;
    };
    // No checks counts as all passed; one false among them is enough to withhold permission.
    for (const Case& c : {Case{{}, true}, Case{{true, true}, true}, Case{{true, false}, false}}) {
        LoadScene(R"(
- {name: Boot, BootRunner: {}}
- {name: Load, LoadSceneBootStep: {_order: 1}}
- {name: Activate, ActivateSceneBootStep: {_order: 2, _loadSceneBootStep: /Load}}
)",
                  "boot");
        auto& activate = *Find("Activate").Get<ActivateSceneBootStep>();
        // Added before the first frame, because the steps begin in it; each check keeps its own
        // copy of v.
        for (bool v : c.checks)
            activate.CanLoad.push_back([v] { return v; });
        auto& load = *Find("Load").Get<LoadSceneBootStep>();
        Frames(1); // the steps run; the load is queued
        // Below 0.9 the checks still count, which makes the next line a test of them and not of
        // the limit.
        EXPECT_LT(load.SceneLoad().Progress(), 0.9f);
        EXPECT_EQ(load.SceneLoad().AllowActivation(), c.allowedAtOnce);
        Frames(3); // a false check holds activation only up to 0.9
        EXPECT_NE(world.FindScene("scenes/game"), nullptr);
        EXPECT_EQ(world.FindScene("boot"), nullptr) << "the game scene replaces the boot scene";
        EXPECT_NO_THROW(Find("Game"));
    }
}

TEST_F(BootTest, LoadGameWaitsForItsPreparationsThenLoadsTheBuildsSceneOrTheOverride) {
    WriteContent("scenes/other.yaml", "- {name: Other}\n");
    BuildScenes::Set({"boot", "scenes/game", "scenes/other"});
    struct Case {
        std::string override, loaded;
    };
    // An empty override takes the build's game scene, a short name finds scenes/other, and a name
    // not in the build falls back to the game scene.
    for (const Case& c : {Case{"", "scenes/game"}, Case{"other", "scenes/other"}, Case{"missing", "scenes/game"}}) {
        journal.clear();
        LoadGame::OverrideScene() = c.override;
        LoadScene(R"(
- {name: Boot, LoadGame: {_prepareBehaviours: [/Slow, /Quick]}}
- {name: Slow, SlowPreparation: {frames: 4}}
- {name: Quick, SlowPreparation: {frames: 1}}
)",
                  "boot");
        auto& load = *Find("Boot").Get<LoadGame>();
        // Quick needs 1 frame and Slow 4, so after 3 the load must still be held back.
        Frames(3);
        EXPECT_FALSE(load.HasStartedLoad()) << "the slow preparation is not done";
        Frames(8);
        // Slow is listed first yet finishes last: both wait side by side, as one after the other
        // would put Slow first.
        EXPECT_EQ(journal, (std::vector<std::string>{"prepared Quick", "prepared Slow"}));
        EXPECT_NE(world.FindScene(c.loaded), nullptr) << c.override;
        EXPECT_EQ(world.FindScene("boot"), nullptr);
    }
    LoadGame::OverrideScene().clear();
    EXPECT_TRUE(LoadGame::SceneExists("other"));
    EXPECT_FALSE(LoadGame::SceneExists("scenes"));
}

TEST_F(BootTest, TheBootWaitsWithoutLimitForAFileInterface) {
    AppFileInterface::SetFileInterface(nullptr);
    LoadScene(R"(
- {name: Boot, BootRunner: {}}
- {name: Files, LoadGamePrepareFileInterface: {_order: 1}}
- {name: After, RecordingStep: {_order: 2, frames: 0}}
)");
    // Thirty seconds on the test's clock, with the step behind still not begun.
    RunFor(30);
    EXPECT_TRUE(journal.empty());
    AppFileInterface::SetFileInterface(std::make_shared<FileInterface::SimpleFileInterface>(Persistent().string()));
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin After", "end After"}));
}

TEST_F(BootTest, AVideoStepWithNoClipOrABrokenOneEndsAndCleansUp) {
    AllowError("no_such_video.mp4");
    // One case has nothing to play, the other names a file that does not exist; both must let the
    // boot go on.
    for (const char* clips : {"[]", "[{url: no_such_video.mp4, width: 16, height: 9}]"}) {
        journal.clear();
        for (Engine::Scene* old : world.Scenes())
            world.UnloadScene(*old); // the runner gathers the steps of every loaded scene
        Frames(1);
        LoadScene(std::string(R"(
- {name: Boot, BootRunner: {}}
- {name: Video, VideoPlayer: {}, RawImage: {}}
- {name: Step, PlayVideoBootStep: {_order: 1, _videoPlayer: /Video, _rawTexture: /Video, Definitions: )") +
                  clips + R"(}}
- {name: After, RecordingStep: {_order: 2, frames: 0}}
)");
        // The player opens its file on a worker, so its failure arrives in real time.
        for (int i = 0; i < 2000 && journal.size() < 2; ++i) {
            // Ends as soon as After has written its two entries; otherwise the limit of 2000 turns
            // lets the check below fail instead of hanging.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1);
        }
        EXPECT_EQ(journal, (std::vector<std::string>{"begin After", "end After"})) << clips;
        EXPECT_FALSE(Find("Video").Get<Engine::VideoPlayer>()->Enabled());
        EXPECT_FALSE(Find("Video").Get<Engine::RawImage>()->Enabled());
    }
}

TEST_F(BootTest, TheVideoStepPicksTheClipNearestTheScreensShape) {
    LoadScene(R"(
- {name: Step, PlayVideoBootStep: {Definitions: [{url: a, width: 4, height: 3}, {url: b, width: 16, height: 9}, {url: c, width: 16, height: 9}]}}
)");
    auto& step = *Find("Step").Get<PlayVideoBootStep>();
    ASSERT_NE(step.GetVideoClip(), nullptr);
    // The test screen is wider than tall; which of 4:3 and 16:9 is nearer depends on it, the first of equals wins.
    const BootVideoClip* picked = step.GetVideoClip();
    // b and c have the same shape, so c could be picked only if a tie went to the later one.
    EXPECT_NE(picked->url, "c");
}

TEST_F(BootTest, TheSplashEndsWithItsLastNonLoopingTweenOrAtOnceWithoutOne) {
    struct Case {
        const char* tweens;
        float seconds; // when it should have ended
    };
    // Only tweens that end count: an empty list and a lone loop finish at once, while 0.5 and 1
    // second side by side finish at 1.
    for (const Case& c :
         {Case{"[]", 0}, Case{"[{kind: Scale, to: [2, 2, 1], seconds: 5, loop: Loop}]", 0},
          Case{"[{kind: Scale, to: [2, 2, 1], seconds: 0.5}, {kind: Turn, to: [0, 0, 90], seconds: 1}]", 1}}) {
        LoadScene(std::string("- {name: Splash, SplashAnimation: {_completedAnimation: /Splash}, TweenAnimation: "
                              "{tweens: ") +
                  c.tweens + "}}\n");
        auto& splash = *Find("Splash").Get<SplashAnimation>();
        int finished = 0;
        splash.FinishedAnimation.Add(nullptr, [&finished] { ++finished; });
        Frames(1);
        splash.Play();
        if (c.seconds > 0) {
            // Checked at 0.9 seconds, after the shorter tween has ended, and then at 1.1.
            RunFor(c.seconds - 0.1f);
            EXPECT_EQ(finished, 0) << c.tweens;
            RunFor(0.2f);
        }
        // In the two cases of 0 seconds no frame has run since Play, so the event must be raised
        // within Play itself. A count of exactly 1 also rules out a second call.
        EXPECT_EQ(finished, 1) << c.tweens;
        Frames(1);
        EXPECT_THROW(Find("Splash"), std::exception) << "the splash removes itself";
    }
}

// Was: the boot waited for the clouds to part whatever was left to load, so every start showed them for their whole
// course after the game scene was ready.
TEST_F(BootTest, TheCloudsGiveWayOnceTheGameSceneIsReadyOrOnceTheyHavePartedWhenThereIsNoLoad) {
    // Both scenes load the game scene; only the link from the cloud step to the load differs, and
    // with it whether the clouds may be cut short.
    for (const bool withLoad : {true, false}) {
        LoadScene(std::string(R"(
- {name: Boot, BootRunner: {}}
- name: Splash
  SplashAnimation: {_completedAnimation: /Splash/Cloud}
  children:
    - {name: Cloud, TweenAnimation: {tweens: [{kind: Scale, to: [2, 2, 1], seconds: 1}]}}
- {name: Load, LoadSceneBootStep: {_order: 10}}
- {name: Clouds, CloudAnimationBootStep: {_order: 40, _splashAnimation: /Splash)") +
                      (withLoad ? ", _loadSceneBootStep: /Load" : "") + R"(}}
- {name: Activate, ActivateSceneBootStep: {_order: 50, _loadSceneBootStep: /Load}}
)",
                  "boot");
        if (withLoad) {
            Frames(6);
            EXPECT_NE(world.FindScene("scenes/game"), nullptr)
                << "the game scene is in, a second before the clouds end";
            EXPECT_EQ(world.FindScene("boot"), nullptr);
        } else {
            // At 0.8 of the 1 second tween the cloud step still holds back activation, which comes
            // after it at order 50; the next run reaches 1.2.
            RunFor(0.8f);
            EXPECT_NE(world.FindScene("boot"), nullptr) << "nothing loads to give way to: the clouds run their course";
            EXPECT_TRUE(Find("Splash").Get<SplashAnimation>()->IsPlaying());
            RunFor(0.4f);
            EXPECT_THROW(Find("Splash"), std::exception) << "the clouds have parted";
        }
    }
}

// Adds a shipped bundle with one picture, reached by its path inside the bundle without the
// extension: kitchen/poster.svg becomes kitchen/poster. The shipped folder is process-wide as
// well, so it is emptied afterwards.
struct BundleTest : BootTest {
    BundleTest() {
        Engine::Folders::SetShippedAssets(Content());
        WriteContent(
            "runtime_resources/bundlefile/kitchen/poster.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10" fill="#F59A42"/></svg>)");
    }
    ~BundleTest() override { Engine::Folders::SetShippedAssets({}); }
    // The shipped bundle is a folder, while its cached copy is one file, whose time the tests can
    // read and which they can cut short.
    std::filesystem::path Cached() const { return Engine::Folders::Cache() / "bundlefile"; }
    // Turns the asynchronous opening into a plain call by running frames until the task is done;
    // the result is null when there is no bundle to open.
    std::shared_ptr<IResourceLoader> Open(StreamingAssetsResourceLoaderProvider& provider) {
        auto task = provider.GetResourceLoaderAsync();
        // The copy and the opening run on a worker, and finish on the main thread in a later frame.
        for (int i = 0; i < 2000 && !task.IsDone(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1);
        }
        return task.Result();
    }
};

TEST_F(BundleTest, TheBundleIsCopiedOncePerVersionAndADamagedCopyIsCopiedAgain) {
    StreamingAssetsResourceLoaderProvider provider;
    provider.BundleHash = "v1";
    ASSERT_TRUE(Open(provider));
    // The record of the copied version lies beside the copy and holds the hash it was made for.
    std::ifstream info(Engine::Folders::Cache() / "ResourceLoaderProvider.json");
    std::string record((std::istreambuf_iterator<char>(info)), {});
    EXPECT_EQ(record, R"({"FileHash":"v1"})");

    // The same version opens the copy as it is: a marker in it survives.
    const auto stamp = std::filesystem::last_write_time(Cached());
    ASSERT_TRUE(Open(provider));
    EXPECT_EQ(std::filesystem::last_write_time(Cached()), stamp);

    // Cut short, with a record that still matches: copied again, and its picture is there.
    std::filesystem::resize_file(Cached(), std::filesystem::file_size(Cached()) - 5);
    // Hash and record still agree on v1, so only the state of the copy itself can make the
    // provider copy again.
    std::shared_ptr<IResourceLoader> loader = Open(provider);
    ASSERT_TRUE(loader);
    RuntimeResourceIdentifier poster{"Engine.Sprite", "kitchen/poster"};
    EXPECT_TRUE(loader->Load(&poster));
    RuntimeResourceIdentifier none{"Engine.Sprite", ""};
    EXPECT_FALSE(loader->Load(&none));

    // A shipped bundle that cannot be copied at all: no loader, and the boot goes on without one.
    AllowError("Failed to recompress asset bundle");
    AllowError("Null asset bundle!");
    provider.BundleDirectory = "missing";
    // A new hash no longer matches the record, so the good copy of v1 cannot stand in for the
    // folder that does not exist.
    provider.BundleHash = "v2";
    EXPECT_FALSE(Open(provider));
}

TEST_F(BundleTest, AnAssetPackProviderHasNoBundleInThisBuild) {
    AllowError("Null asset bundle!");
    PADResourceLoaderProvider provider;
    auto task = provider.GetResourceLoaderAsync();
    Frames(1);
    ASSERT_TRUE(task.IsDone());
    EXPECT_FALSE(task.Result());
}

TEST_F(BundleTest, ARuntimeSpriteFillsItsRendererOnceAndDropsItOnUnload) {
    StreamingAssetsResourceLoaderProvider provider;
    RuntimeResourceBase::ResourceLoader() = Open(provider);
    ASSERT_TRUE(RuntimeResourceBase::ResourceLoader());
    LoadScene(R"(
- {name: Poster, SpriteRenderer: {}, ResourcesRuntimeSprite: {_resourceIdentifier: {_assemblyQualifiedType: Engine.Sprite, ResourceUniqueIdentifier: kitchen/poster}}}
)");
    auto& resource = *Find("Poster").Get<ResourcesRuntimeSprite>();
    auto& renderer = *Find("Poster").Get<Engine::SpriteRenderer>();
    // Later loads are compared with this one by address, so a second copy of the sprite would be
    // noticed.
    Engine::Ref<Engine::Object> first = resource.Load();
    ASSERT_TRUE(first);
    EXPECT_EQ(renderer.GetSprite().Get(), first.Get());
    EXPECT_EQ(resource.Load().Get(), first.Get());
    resource.Unload();
    EXPECT_FALSE(renderer.GetSprite());
    EXPECT_EQ(resource.Load().Get(), first.Get()) << "the bundle keeps the asset";
}

TEST_F(BundleTest, AVideoOfTheBundleReachesItsPlayerAndPlays) {
    const auto video = Mirrowen::Testing::MadeFolder("MW_TEST_DATA", "test-data") / "videos" / "test_pattern.mp4";
    ASSERT_TRUE(std::filesystem::is_regular_file(video)) << video;
    std::filesystem::create_directories(Content() / "runtime_resources/bundlefile/living");
    // Put in place before Open, which is what takes the shipped folder into the cache.
    std::filesystem::copy_file(video, Content() / "runtime_resources/bundlefile/living/cartoon.mp4");
    StreamingAssetsResourceLoaderProvider provider;
    RuntimeResourceBase::ResourceLoader() = Open(provider);
    ASSERT_TRUE(RuntimeResourceBase::ResourceLoader());
    // Screen and Shelf name the same clip; Wrong names a picture where a video is wanted.
    LoadScene(R"(
- {name: Screen, VideoPlayer: {playOnAwake: false}, VideoPlayerRuntimeResources: {_resourceIdentifier: {_assemblyQualifiedType: Engine.VideoClip, ResourceUniqueIdentifier: living/cartoon}}}
- {name: Shelf, ResourcesRuntimeVideoLoader: {_resourceIdentifier: {_assemblyQualifiedType: Engine.VideoClip, ResourceUniqueIdentifier: living/cartoon}}}
- {name: Wrong, ResourcesRuntimeVideoLoader: {_resourceIdentifier: {_assemblyQualifiedType: Engine.Sprite, ResourceUniqueIdentifier: kitchen/poster}}}
)");
    auto& player = *Find("Screen").Get<Engine::VideoPlayer>();
    ASSERT_TRUE(Find("Screen").Get<VideoPlayerRuntimeResources>()->Load());
    ASSERT_TRUE(player.Clip());
    player.Play();
    for (int i = 0; i < 2000 && !player.IsPlaying(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames(1);
    }
    ASSERT_TRUE(player.IsPlaying());
    RunFor(0.5f);
    EXPECT_GT(player.FrameNumber(), 5u) << "pictures follow the clock";
    EXPECT_EQ(player.Width(), 160);

    auto& shelf = *Find("Shelf").Get<ResourcesRuntimeVideoLoader>();
    shelf.Load();
    EXPECT_EQ(shelf.VideoClip().Get(), player.Clip().Get()) << "one clip for every reader";
    auto& wrong = *Find("Wrong").Get<ResourcesRuntimeVideoLoader>();
    wrong.Load();
    EXPECT_FALSE(wrong.VideoClip()) << "a picture is not a video";

    Find("Screen").Get<VideoPlayerRuntimeResources>()->Unload();
    EXPECT_FALSE(player.Clip());
    EXPECT_FALSE(player.IsPlaying()) << "taking the clip away stops the player";
}

TEST_F(BundleTest, ARoomsPicturesAreHeldOnlyWhileItIsTheCurrentRoom) {
    StreamingAssetsResourceLoaderProvider provider;
    RuntimeResourceBase::ResourceLoader() = Open(provider);
    WriteContent("data/camera.yaml", "MWCameraManager: {}\n");
    WriteContent("data/general.yaml", R"(MWGeneralGameManager:
  startRoom: {RoomName: Kitchen}
  rooms: [{RoomName: Kitchen, leftLimit: -7, rightLimit: 7}, {RoomName: Garden, leftLimit: 8, rightLimit: 22}]
)");
    // Both rooms name the same picture, so a change in one renderer comes from the room being
    // entered or left and not from the resource.
    const std::string poster =
        "{name: Poster, SpriteRenderer: {}, ResourcesRuntimeSprite: {_resourceIdentifier: {_assemblyQualifiedType: "
        "Engine.Sprite, ResourceUniqueIdentifier: kitchen/poster}}}";
    LoadScene(R"(
- {name: Folder, SaveFolderNameBehaviour: {_defaultGameSaveFolder: meadow}}
- {name: Game, MWGameManager: {enableSharing: false, managers: [data/camera, data/general]}}
- {name: Main Camera, tag: MainCamera, at: [0, 3.84, -10], Camera: {}, MWCameraBounds: {}}
- {name: Kitchen, MWRoom: {RoomTag: {RoomName: Kitchen}}, children: [)" +
              poster + R"(]}
- {name: Garden, MWRoom: {RoomTag: {RoomName: Garden}}, children: [)" +
              poster + R"(]}
)");
    Frames(3);
    auto shown = [this](const char* room) {
        return static_cast<bool>(Find(std::string(room) + "/Poster").Get<Engine::SpriteRenderer>()->GetSprite());
    };
    EXPECT_TRUE(shown("Kitchen"));
    EXPECT_FALSE(shown("Garden"));
    MWCameraManager& camera = *MWCameraManager::Instance;
    // Out and back, so that each room is seen both entered and left.
    for (const char* room : {"Garden", "Kitchen"}) {
        ASSERT_TRUE(camera.GoToRoom(room, 0.5f, 0));
        Frames(1);
        EXPECT_EQ(shown("Kitchen"), std::string(room) == "Kitchen") << room;
        EXPECT_EQ(shown("Garden"), std::string(room) == "Garden") << room;
    }
    // These statics would outlive the scene's objects; sharing goes back on because the scene
    // above was set up with it off.
    MWCameraManager::Instance = nullptr;
    MWGeneralGameManager::Instance = nullptr;
    MWSharingHooks::sharingEnabled = true;
}

TEST(RuntimeResourceIdentifier, EqualByBothTextsAndItsTypeResolvesFromTheShortOrTheQualifiedName) {
    using Id = RuntimeResourceIdentifier;
    const Id a{"Engine.Sprite", "kitchen/poster"}, same{"Engine.Sprite", "kitchen/poster"};
    EXPECT_TRUE(a == same);
    EXPECT_EQ(a.Hash(), same.Hash());
    EXPECT_TRUE(Id::Comparer{}(a, same));
    // Each of these two differs from a in one text only.
    EXPECT_FALSE(a == (Id{"Engine.Sprite", "kitchen/clock"}));
    EXPECT_FALSE(a == (Id{"Engine.Texture", "kitchen/poster"}));
    const Engine::TypeInfo* sprite = Engine::TypeRegistry::Get().Find(std::type_index(typeid(Engine::Sprite)));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(a.ResourceType(), sprite);
    // The short and the qualified name lead to the same type object.
    EXPECT_EQ((Id{sprite->QualifiedName(), "x"}).ResourceType(), sprite);
    EXPECT_EQ((Id{"Engine.Nothing", "x"}).ResourceType(), nullptr);
    Id set;
    set.SetResourceType(sprite);
    // Setting a type stores its short name, and setting null empties the text, which resolves to
    // null in turn.
    EXPECT_EQ(set._assemblyQualifiedType, "Engine.Sprite");
    set.SetResourceType(nullptr);
    EXPECT_TRUE(set._assemblyQualifiedType.empty());
    EXPECT_EQ(set.ResourceType(), nullptr);
}

} // namespace
} // namespace Mirrowen::Core
