// The rules of the sharing service one by one: when it may save, when a load resets, hands-back, the reset, and the
// files of other games that it must read without trusting.
#include <fstream>

#include "core/pools/mw_pool_manager.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "engine/device/device.hpp"
#include "saving/sharing_fixture.hpp"
#include "storage/file_interface_extensions.hpp"

namespace Mirrowen::Core::Testing {
namespace {

using FileInterface::Testing::FailingFileInterface;
using FileInterface::Testing::FailurePlan;

bool Exists(const fs::path& path) {
    return fs::exists(path);
}

TEST_F(SharingTest, NothingIsSavedBeforeTheFirstLoad) {
    Start("house");
    Toy("Kitchen/Saved/Cup").colour = 5;
    Quit();
    LoadScene(Scene("house"), "house.yaml");
    settings = new MWSaveManager();
    settings->HandleAwake();
    Sharing().SetupSharing();
    Sharing().Save(); // a stale scene: nothing of it may replace the saves
    Sharing().Load();
    EXPECT_EQ(Toy("Kitchen/Saved/Cup").colour, 5);
}

// The first location of a new build resets the saves once; the second location of that build keeps them.
TEST_F(SharingTest, ANewBuildResetsTheSavesOnce) {
    Start("house");
    Toy("Kitchen/Saved/Cup").colour = 5;
    Quit();
    Start("farm", 100);
    Toy("Kitchen/Saved/Cup").colour = 6;
    Quit();
    Start("house");
    EXPECT_EQ(Toy("Kitchen/Saved/Cup").colour, 5) << "the second location did not wipe the first";
    Quit(false);

    // A newer build: its first load anywhere deletes every save; the other location's first load keeps that.
    std::string error;
    auto* build = static_cast<BuildInfo*>(
        Engine::Assets::Load(Engine::TypeOf<BuildInfo>(), Content(), "managers/build_info", error));
    build->_buildDate = Build + 10'000'000;
    Start("farm", 100);
    EXPECT_EQ(Toy("Kitchen/Saved/Cup").colour, 1) << "as authored";
    Quit();
    EXPECT_TRUE(Exists(realRoot / "v5/house/Save.json")) << "settings stay";
    EXPECT_FALSE(Exists(realRoot / "v5/house/Kitchen.roominfo"));
    Start("house");
    Toy("Kitchen/Saved/Cup").colour = 7;
    Quit();
    Start("house");
    EXPECT_EQ(Toy("Kitchen/Saved/Cup").colour, 7);
    build->_buildDate = Build;
}

// A settings file that is gone says nothing of the build: the saves stay, and the build is recorded again.
TEST_F(SharingTest, AMissingSettingsFileIsNoNewBuild) {
    for (const char* lost : {"v5/house/Save.json", "v5/Save.json"}) {
        SCOPED_TRACE(lost);
        ClearStore();
        log.clear();
        Start("house");
        Toy("Kitchen/Saved/Cup").colour = 5;
        Quit();
        fs::remove(realRoot / lost);
        Start("house");
        EXPECT_EQ(Toy("Kitchen/Saved/Cup").colour, 5);
        EXPECT_FALSE(Logged("Last version :"));
        Quit();
        EXPECT_TRUE(Exists(realRoot / lost));
    }
}

// The second location of a new build cannot read the first one's settings: that is no sign that the build is new to
// the share folder, so nothing the child made in the first location is deleted.
TEST_F(SharingTest, UnreadableSettingsOfAnotherLocationAreNoReasonToReset) {
    Start("house");
    Quit();
    std::string error;
    auto* build = static_cast<BuildInfo*>(
        Engine::Assets::Load(Engine::TypeOf<BuildInfo>(), Content(), "managers/build_info", error));
    build->_buildDate = Build + 10'000'000;
    Start("farm", 100);
    Toy("Kitchen/Saved/Cup").colour = 9;
    Quit();

    auto plan = std::make_shared<FailurePlan>();
    plan->failOpening = "farm/Save.json";
    UseStore(std::make_shared<FailingFileInterface>(base(), plan));
    for (int i = 0; i < 5; ++i)
        AllowError("Injected failure");
    Start("house");
    EXPECT_FALSE(Sharing().LoadedFirstTime());
    Quit();
    EXPECT_TRUE(Exists(realRoot / "v5/farm/Kitchen.roominfo"));
    UseStore(base());
    Start("farm", 100);
    EXPECT_EQ(Toy("Kitchen/Saved/Cup").colour, 9);
    Quit(false);
    build->_buildDate = Build;
}

// Another app emptied and refilled the asset store: what this scene shows may name the wrong assets, so the next
// resume reloads the scene, as after another app's save of this game.
TEST_F(SharingTest, AReplacedAssetStoreReloadsTheScene) {
    Start("house");
    const int before = reloads;
    Sharing().AssetDatabase()->StoreReplaced.Raise();
    Sharing().Load();
    EXPECT_EQ(reloads, before + 1);
    EXPECT_FALSE(Sharing().LoadedFirstTime()) << "nothing is saved before the new scene has loaded";
}

// A load that meets a storage failure deletes nothing, reloads nothing and saves nothing over the good files; the
// next resume reads them.
TEST_F(SharingTest, AFailingStorageDeletesNothing) {
    Start("house");
    Toy("Kitchen/Saved/Cup").colour = 5;
    Quit();
    const auto sizes = Sizes();
    auto plan = std::make_shared<FailurePlan>();
    UseStore(std::make_shared<FailingFileInterface>(base(), plan));
    AllowError("Injected failure");
    plan->kind = FailurePlan::Kind::FromThenOn;
    plan->failAt = 40;
    const int reloadsBefore = reloads;
    LoadScene(Scene("house"), "house.yaml");
    settings = new MWSaveManager();
    settings->HandleAwake();
    MWSaveManager::WaitForWrites();
    Sharing().SetupSharing();
    for (int i = 0; i < 20; ++i)
        AllowError("Injected failure");
    Sharing().Load();
    EXPECT_EQ(reloads, reloadsBefore);
    EXPECT_FALSE(Sharing().LoadedFirstTime());
    Toy("Kitchen/Saved/Cup").colour = 1;
    plan->failAt = 0;
    Sharing().Save(); // still not loaded: nothing is written
    EXPECT_EQ(Sizes(), sizes);
    Sharing().Load(); // the next resume
    EXPECT_EQ(Toy("Kitchen/Saved/Cup").colour, 5);
}

// Every storage call of a load fails in turn, once or for good: no file changes and no scene is reloaded.
TEST_F(SharingTest, FailureAtEachCallOfALoadChangesNoFile) {
    LoadFailureSweep({FailurePlan::Kind::Once, FailurePlan::Kind::FromThenOn});
}

// A thing of the house destroyed at the farm goes home through the house's restore folder.
TEST_F(SharingTest, AThingHandedBackComesHome) {
    SeedHouse();
    Start("farm", 100);
    PlayFarm();
    Quit();
    Start("farm", 100);
    Engine::SceneObject& doll = Find("Kitchen/Saved/houseDoll");
    ASSERT_TRUE(Sharing().SaveToRestoreFolder(*doll.Get<MWShareItem>()));
    Engine::DestroyImmediate(doll);
    Quit();
    const fs::path restore = realRoot / "v5/house/Restore/house_4.prefab";
    EXPECT_TRUE(Exists(restore));

    std::vector<std::string> restored;
    MWSharingHooks::onLoadedFromRestore.Add(nullptr,
                                            [&](Ref<MWShareItem> item) { restored.push_back(item->Owner().Name()); });
    Start("house");
    MWSharingHooks::onLoadedFromRestore.RemoveAll();
    EXPECT_EQ(restored, std::vector<std::string>{"houseDoll"});
    EXPECT_EQ(Holders("houseDoll"), 1);
    // Handed back after this load: the next save keeps it for the next load.
    Sharing().Save();
    EXPECT_FALSE(Exists(restore));
    Quit(false);
    Start("farm", 100);
    EXPECT_EQ(Holders("houseDoll"), 0);

    // An origin that would lead out of the share folder is refused.
    Engine::SceneObject& cup = Find("Kitchen/Saved/Cup");
    for (const char* origin : {"", ".", "..", "../x", "a/b"}) {
        cup.Get<MWShareItem>()->shareInformations.originGame = origin;
        AllowError("cannot be a folder name");
        EXPECT_FALSE(Sharing().SaveToRestoreFolder(*cup.Get<MWShareItem>())) << origin;
    }
}

// The child throws away, at the farm, the doll it brought from the house: the pool manager sends it home through the
// house's restore folder instead of keeping it at the farm, and the house has it again at its next start.
TEST_F(SharingTest, AThingOfAnotherGameThrownAwayGoesHome) {
    SeedHouse();
    Start("farm", 100);
    PlayFarm();
    Quit();
    Start("farm", 100);
    auto* pool = new MWPoolManager();
    pool->DestroyGameObject(*Find("Kitchen/Saved/houseDoll").Get<MWShareItem>(), false);
    Frames(1);
    EXPECT_EQ(Object("Kitchen/Saved/houseDoll"), nullptr);
    EXPECT_TRUE(Exists(realRoot / "v5/house/Restore/house_4.prefab"));
    Engine::DestroyImmediate(*pool);
    Quit();
    Start("house");
    EXPECT_EQ(Holders("houseDoll"), 1);
    Quit(false);
    Start("farm", 100);
    EXPECT_EQ(Holders("houseDoll"), 0);
}

// A handed-back character that could not be picked up is no character: its file is put aside, nothing comes in.
TEST_F(SharingTest, AHandedBackCharacterWithoutItsPartsIsPutAside) {
    SeedHouse();
    Start("farm", 100);
    Engine::SceneObject& doll = Find("Garden/Saved/farmDoll");
    doll.Get<MWShareItem>()->shareInformations.originGame = "house";
    doll.Get<MWShareItem>()->shareInformations.objectID = 77;
    Engine::DestroyImmediate(*doll.Get<MWDraggableObject>());
    ASSERT_TRUE(Sharing().SaveToRestoreFolder(*doll.Get<MWShareItem>()));
    Quit(false);
    AllowError("holds an incomplete character");
    Start("house");
    EXPECT_EQ(Object("farmDoll"), nullptr);
    EXPECT_TRUE(Exists(realRoot / "v5/house/Restore/house_77.prefab.bad"));
    EXPECT_FALSE(Exists(realRoot / "v5/house/Restore/house_77.prefab"));
}

TEST_F(SharingTest, TheResetKeepsSettingsLocksAndAssetsOnly) {
    SeedHouse();
    Start("farm", 100);
    PlayFarm();
    Quit();
    const fs::path share = realRoot / "v5";
    for (const char* kept : {"house/fkg_marker.bin", "house/scores.mgi"})
        std::ofstream(share / kept) << "kept";
    std::ofstream(share / "house/Kitchen.roominfo.bad") << "put aside";
    Start("house");
    const int counter = settings->commonData.lastReset;
    Sharing().DeleteAllSavesOfGames();
    EXPECT_EQ(settings->commonData.lastReset, counter + 1);
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(share))
        if (entry.is_regular_file())
            left.push_back(entry.path().lexically_relative(share).string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Save.json", "assetsData.assets", "assetsData.lock", "farm/Save.json",
                                              "house/Save.json", "house/fkg_marker.bin", "house/scores.mgi"}));
    Quit(false);
    // The farm sees the raised counter at its next resume and reloads its scene.
    Start("farm", 100);
    EXPECT_EQ(Toy("Kitchen/Saved/Cup").colour, 1);
}

// Names of other games are compared whole: "Home" is not "Home2", "School" not "DanceSchool".
TEST_F(SharingTest, OtherGamesAreKnownByTheirWholeName) {
    Start("School");
    for (const char* game : {"DanceSchool", "School2"}) {
        store->CreateDirectory(Share() + "/" + game);
        FileInterface::WriteAllText(*store, Share() + "/SharedObjects/" + std::string(game) + ".objects.meta", "");
    }
    FileInterface::WriteAllText(*store, Share() + "/SharedObjects/School.objects.meta", "");
    std::vector<std::string> games;
    for (const std::string& path : Sharing().GetOtherGamesPath(false))
        games.push_back(path.substr(path.rfind('/') + 1));
    std::sort(games.begin(), games.end());
    EXPECT_EQ(games, (std::vector<std::string>{"DanceSchool", "School2", "SharedObjects"}));
    std::vector<std::string> metas;
    for (const std::string& path : Sharing().GetObjectMetas(Sharing().SharedContentPath(), false))
        metas.push_back(path.substr(path.rfind('/') + 1));
    std::sort(metas.begin(), metas.end());
    EXPECT_EQ(metas, (std::vector<std::string>{"DanceSchool.objects.meta", "School2.objects.meta"}));
}

// Another game's index is read up to its first bad record, and its compaction drops records that do not fit.
TEST(SharedCharactersFile, IndexRecordsAreCheckedBeforeTheyAreTrusted) {
    MWShareItem::ShareInformation a{"farm", "farm", 1, 0, 0}, b{"farm", "house", 2, 0, 0}, c{"farm", "farm", 3, 7, 0};
    std::vector<std::uint8_t> data;
    const auto record = [&](int size) {
        const std::int32_t n = size;
        const auto* p = reinterpret_cast<const std::uint8_t*>(&n);
        data.insert(data.end(), p, p + 4);
        data.insert(data.end(), static_cast<std::size_t>(size), 0xab);
    };
    std::vector<std::uint8_t> index;
    SharedCharactersFile::AppendIndexRecord(index, 0, a);
    record(3);
    SharedCharactersFile::AppendIndexRecord(index, 7, b);
    record(5);
    SharedCharactersFile::AppendIndexRecord(index, 100, c); // past the data

    auto records = SharedCharactersFile::DecodeIndex(index, "S/farm.objects.meta");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].targetFile, "S/farm.objects");
    EXPECT_EQ(records[1].position, 7);
    EXPECT_EQ(records[1].infos.currentGame, "house");
    EXPECT_EQ(records[2].infos.staticObjectID, 7);

    std::vector<std::uint8_t> cut(index.begin(), index.end() - 3);
    EXPECT_EQ(SharedCharactersFile::DecodeIndex(cut, "S/farm.objects.meta").size(), 2u);

    records.erase(records.begin());
    std::vector<std::uint8_t> newData, newIndex;
    SharedCharactersFile::Compact(data, records, "S/farm.objects.meta", newData, newIndex);
    EXPECT_EQ(newData, std::vector<std::uint8_t>(data.begin() + 7, data.end()));
    const auto kept = SharedCharactersFile::DecodeIndex(newIndex, "S/farm.objects.meta");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].position, 0);
    EXPECT_EQ(kept[0].infos.objectID, 2);
}

// The game manager drives the service: the first load after start, a save at every pause, a load at every resume. A
// pause whose save fails still completes, and the next pause saves.
TEST_F(SharingTest, TheGameManagerSavesAtEveryPauseAndLoadsAtEveryResume) {
    Engine::Device::SetMemoryMB(4096);
    Engine::Device::SetSystemLevel(30);
    Engine::Device::SetFreeSpaceMB(500);
    WriteContent("data/save.yaml", "MWSaveManager: {}\n");
    auto plan = std::make_shared<FailurePlan>();
    UseStore(std::make_shared<FailingFileInterface>(base(), plan));
    const auto play = [&] {
        MWRoom::rooms.clear();
        scene = &LoadScene(Scene("house") + "- {name: Overlay, active: false}\n"
                                            "- {name: Game, MWGameManager: {managers: [data/save], loadObject: "
                                            "/Overlay}}\n",
                           "house.yaml");
        Frames(6);
    };
    play();
    ASSERT_TRUE(Sharing().LoadedFirstTime());
    MWGameManager& game = *Find("Game").Get<MWGameManager>();
    Toy("Kitchen/Saved/Cup").colour = 8;

    plan->kind = FailurePlan::Kind::FromThenOn;
    plan->calls = 0;
    plan->failAt = 1;
    for (int i = 0; i < 10; ++i)
        AllowError("Injected failure");
    world.SetPaused(true);
    EXPECT_TRUE(game.IsPaused) << "a failed save still ends the pause";
    EXPECT_TRUE(Logged("The game could not be saved"));
    plan->failAt = 0;
    world.SetPaused(false);
    Frames(6);
    EXPECT_FALSE(Find("Overlay").ActiveSelf());
    world.SetPaused(true);
    world.SetPaused(false);
    Frames(6);
    world.UnloadScene(*scene);
    scene = nullptr;
    MWSaveManager::Instance = nullptr;
    Frames(1);

    play();
    EXPECT_EQ(Toy("Kitchen/Saved/Cup").colour, 8);
    world.UnloadScene(*scene);
    scene = nullptr;
    MWSaveManager::Instance = nullptr;
    Engine::Device::SetMemoryMB(std::nullopt);
    Engine::Device::SetSystemLevel(std::nullopt);
    Engine::Device::SetFreeSpaceMB(std::nullopt);
}

} // namespace
} // namespace Mirrowen::Core::Testing
