// The savers of the game scene and the previews of the slot screens: what a new slot starts with, what is written
// when, records that cannot be read, and gifts given back after a load.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include "core/objects/mw_identifier.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/runtime/game_services.hpp"
#include "engine/device/device.hpp"
#include "engine/device/files.hpp"
#include "engine/device/preferences.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_place_marker.hpp"
#include "features/rewards/hidden_gift.hpp"
#include "features/slots/change_slot.hpp"
#include "features/slots/continue_game.hpp"
#include "features/slots/family_player.hpp"
#include "features/slots/profile_icons.hpp"
#include "features/slots/progress_savers.hpp"
#include "features/slots/slot_fixture.hpp"
#include "saving/sharing/mw_sharing.hpp"
#include "storage/app_file_interface.hpp"
#include "storage/failing_file_interface.hpp"
#include "storage/simple_file_interface.hpp"
#include "testing/scratch_folder.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Features {
namespace {

using namespace Testing;
namespace fs = std::filesystem;

constexpr const char* HeartsId = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
constexpr const char* StarsId = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";

struct Savers : Mirrowen::Testing::WorldTest {
    Mirrowen::Testing::ScratchFolder scratch{"mw-savers"};
    fs::path content = scratch / "content";
    Device device{scratch / "device"};
    std::shared_ptr<SaveSlotController> local = device.NewController();
    SaveSlotVar& playing = LoadAsset<SaveSlotVar>(content, "playing", "SaveSlotVar: {}");
    Core::ScriptableIntValue& day =
        LoadAsset<Core::ScriptableIntValue>(content, "day", "ScriptableIntValue: {_value: 4}");
    Core::ScriptableIntValue& yearDay =
        LoadAsset<Core::ScriptableIntValue>(content, "year_day", "ScriptableIntValue: {_value: 100}");
    CurrencyType& hearts =
        LoadAsset<CurrencyType>(content, "hearts", std::string("CurrencyType: {_GUID: ") + HeartsId + ", _amount: 9}");
    CurrencyType& stars =
        LoadAsset<CurrencyType>(content, "stars", std::string("CurrencyType: {_GUID: ") + StarsId + ", _amount: 3}");
    SyncSaveBehaviour& sync = LoadAsset<SyncSaveBehaviour>(content, "sync", "SyncSaveBehaviour: {}");
    Core::ScriptableStringValue& roomName =
        LoadAsset<Core::ScriptableStringValue>(content, "room", "ScriptableStringValue: {}");

    Savers() {
        // The device's copies of the amounts that earlier tests left would make every new slot a lost one.
        fs::remove_all(Engine::Folders::Persistent() / CurrencyManager::dirName);
        playing.SetValue(local->CreateNew());
    }
    SaveSlot& Slot() { return *playing.Value(); }
    // Runs frames until a change of player has ended: its storage work goes on beside them.
    void FinishChange(const Engine::Task<>& change) {
        for (int i = 0; i < 2000 && !change.IsDone(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(change.IsDone()) << "the change of player never ended";
    }

    // A start of the app: the boot's choice of the slot to play, from the slots on the device.
    std::shared_ptr<SaveSlot> StartApp(SaveSlotControllerVar& controllers) {
        controllers.SetValue(device.NewController());
        auto& boot = Make("Boot");
        auto& continuing = boot.Add<ContinueGameBehaviour>();
        continuing._localControllerVariable = Ref<SaveSlotControllerVar>(&controllers);
        continuing._slotVariable = Ref<SaveSlotVar>(&playing);
        playing.SetValue(nullptr);
        Engine::Task<> start = continuing.ContinueGameAsync();
        EXPECT_TRUE(start.IsDone());
        Engine::DestroyImmediate(boot);
        return playing.Value();
    }

    // The savers of the game scene, started on the slot being played.
    void StartSavers() {
        auto& o = Make("Save slot");
        auto& daily = o.Add<DailyProgressSaver>();
        daily._slotVariable = Ref<SaveSlotVar>(&playing);
        daily._currentDay = Ref<Core::ScriptableIntValue>(&day);
        daily._currentYearDay = Ref<Core::ScriptableIntValue>(&yearDay);
        auto& currencies = o.Add<CurrencySaver>();
        currencies._slotVariable = Ref<SaveSlotVar>(&playing);
        currencies._key = "Currencies";
        currencies._currencies = {Ref<CurrencyType>(&hearts), Ref<CurrencyType>(&stars)};
        auto& room = o.Add<RoomProgressSaver>();
        room._slotVariable = Ref<SaveSlotVar>(&playing);
        room._roomName = Ref<Core::ScriptableStringValue>(&roomName);
        room._syncBehaviour = Ref<SyncSaveBehaviour>(&sync);
        o.Add<UnlockedGiftsSaver>()._slotVariable = Ref<SaveSlotVar>(&playing);
        Frames(1);
    }
};

TEST_F(Savers, ANewSlotStartsFromNothingAndAChangeIsWrittenAtOnce) {
    StartSavers();
    EXPECT_EQ(day.Value(), 0);
    EXPECT_EQ(yearDay.Value(), -1);
    EXPECT_EQ(hearts.Amount(), 0) << "a slot without currencies zeroes them";
    EXPECT_EQ(stars.Amount(), 0);
    EXPECT_TRUE(Slot().LoadAll().empty()) << "the load itself writes nothing";
    EXPECT_FALSE(Slot().IsDirty);

    hearts.SetAmount(12);
    day.SetValue(3);
    EXPECT_TRUE(Slot().IsDirty);
    EXPECT_EQ(*Slot().TryGet("Currencies"), std::string("{\"") + HeartsId + "\":12,\"" + StarsId + "\":0}");
    EXPECT_EQ(*Slot().TryGet("DailyState"), "{\"CurrentDay\":3,\"CurrentYearDay\":-1}");
    EXPECT_FALSE(Slot().TryGet("RoomState")) << "the room is written only for a synchronisation";

    // Before a synchronisation of its own changed slot the room goes in, without marking anything.
    roomName.SetValue("Attic");
    auto other = local->CreateNew();
    sync.BeforeSync.Raise(Ref<SyncSaveBehaviour>(&sync), other);
    EXPECT_FALSE(Slot().TryGet("RoomState"));
    sync.BeforeSync.Raise(Ref<SyncSaveBehaviour>(&sync), playing.Value());
    EXPECT_EQ(*Slot().TryGet("RoomState"), "{\"RoomName\":\"Attic\",\"RoomPercent\":0.0}");
}

TEST_F(Savers, WhatTheSlotHoldsIsLoadedAndARecordThatCannotBeReadCountsAsMissing) {
    Slot().Set("Currencies", std::string("{\"") + HeartsId + "\": 21, \"" + StarsId + "\": \"lots\"}", false);
    Slot().Set("DailyState", "{\"CurrentDay\": 5", false);
    AllowError("does not read as JSON");
    stars.SetAmount(3);
    StartSavers();
    EXPECT_EQ(hearts.Amount(), 21);
    EXPECT_EQ(stars.Amount(), 3) << "a member that is no number is left alone";
    EXPECT_EQ(day.Value(), 0) << "an unreadable daily state is a missing one";
    EXPECT_EQ(yearDay.Value(), -1);
    EXPECT_FALSE(Slot().IsDirty);
    EXPECT_EQ(Features::Testing::ReadFile(fs::path(Slot().Directory()) / "DailyState.data.bad"), "{\"CurrentDay\": 5")
        << "and it is kept aside";
}

// The slot's currency record damaged, or lost from a slot that holds others: the amounts the device keeps stay (they
// are never turned into 0) and go into the slot again, and so do they when the slot's folder was lost while the
// device's own copies remain; only a new slot starts them at 0, and even then the family's shared ones stay as the
// other apps left them.
TEST_F(Savers, ALostOrDamagedCurrencyRecordKeepsTheAmountsOfTheDevice) {
    const std::string record = std::string("{\"") + HeartsId + "\":21,\"" + StarsId + "\":3}";
    const struct {
        const char* name;
        std::optional<std::string> bytes; // none: no record; "/": a folder
        const char* other;                // another record the slot holds, or none
        bool aside;
        int hearts;
        bool shared = false; // the hearts are the family's, kept in the shared storage
        bool copies = true;  // the device keeps its own copies of the amounts
    } cases[] = {
        {"a new slot", std::nullopt, nullptr, false, 0, false, false},
        {"a new player with the profile the panel gave them", std::nullopt, "ProfileData", false, 0},
        {"a new slot, the hearts the family's", std::nullopt, nullptr, false, 9, true, false},
        {"a child added with the panel, the hearts the family's", std::nullopt, "ProfileData", false, 0, true},
        {"the slot's folder lost, the device's copies kept", std::nullopt, nullptr, false, 9},
        {"lost from a played slot", std::nullopt, "DailyState", false, 9},
        {"cut short", record.substr(0, record.size() / 2), "DailyState", true, 9},
        {"zeroed", std::string(record.size(), '\0'), "DailyState", true, 9},
        {"no object", "[21]", "DailyState", true, 9},
        {"a folder", "/", nullptr, true, 9},
        {"whole", record, "DailyState", false, 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        playing.SetValue(local->CreateNew());
        const fs::path folder = Slot().Directory();
        if (c.other)
            Slot().Set(c.other, "{\"CurrentDay\":2,\"CurrentYearDay\":40,\"UserName\":\"Ann\"}", false);
        if (c.bytes == "/")
            fs::create_directories(folder / "Currencies.data" / "inside");
        else if (c.bytes)
            Features::Testing::WriteFile(folder / "Currencies.data", *c.bytes);
        hearts._isShared = c.shared;
        hearts.SetAmount(9);
        stars.SetAmount(3);
        const fs::path copies = Engine::Folders::Persistent() / "Currencies";
        fs::remove_all(copies);
        if (c.copies) {
            Features::Testing::WriteFile(copies / HeartsId, "9");
            Features::Testing::WriteFile(copies / StarsId, "3");
        }
        const bool lost = c.hearts == 9 && !c.bytes && !c.shared;
        if (c.aside || lost)
            AllowError(c.aside ? "Currencies.data" : "none under \"Currencies\"");
        StartSavers();
        EXPECT_EQ(hearts.Amount(), c.hearts);
        if (c.shared) {
            EXPECT_EQ(stars.Amount(), 0) << "a currency of this app alone starts at 0";
        }
        EXPECT_EQ(fs::exists(folder / "Currencies.data.bad"), c.aside);
        if (c.aside || lost) {
            EXPECT_EQ(*Slot().TryGet("Currencies"), std::string("{\"") + HeartsId + "\":9,\"" + StarsId + "\":3}")
                << "the slot holds the amounts again";
        } else if (!c.bytes) {
            EXPECT_FALSE(Slot().TryGet("Currencies")) << "a new slot is written only when something changes";
        }
        EXPECT_FALSE(Slot().IsDirty) << "putting the record back starts no synchronisation";
        Engine::DestroyImmediate(Find("Save slot"));
    }
}

// The family's hearts at a restart: the slot's record is what this app kept before another app of the family added to
// the shared hearts, so the family's amount stays and the record takes it; a record unlike what this app kept (another
// player's turn) is the player's own and sets the amount.
TEST_F(Savers, AnOlderRecordNeverSetsTheFamilysHeartsBack) {
    const fs::path shared = scratch / "shared";
    fs::create_directories(shared);
    FileInterface::AppFileInterface::SetFileInterface(
        std::make_shared<FileInterface::SimpleFileInterface>(shared.generic_string()));
    hearts._isShared = true;
    const auto record = [](int amount) {
        return std::string("{\"") + HeartsId + "\":" + std::to_string(amount) + ",\"" + StarsId + "\":0}";
    };
    StartSavers();
    hearts.SetAmount(5);
    ASSERT_EQ(*Slot().TryGet("Currencies"), record(5));
    Engine::DestroyImmediate(Find("Save slot"));

    // Another app of the family adds three hearts while this one is closed; then this one starts again.
    Features::Testing::WriteFile(shared / CurrencyManager::dirName / HeartsId, "8");
    Engine::DestroyImmediate(CurrencyManager::Instance()->Owner());
    CurrencyManager::AutoInitialize();
    StartSavers();
    EXPECT_EQ(hearts.Amount(), 8);
    EXPECT_EQ(Features::Testing::ReadFile(shared / CurrencyManager::dirName / HeartsId), "8");
    EXPECT_EQ(*Slot().TryGet("Currencies"), record(8)) << "the record takes the family's amount";
    Engine::DestroyImmediate(Find("Save slot"));

    // Another player of this app, whose own record says 3, and back to the first.
    const std::shared_ptr<SaveSlot> first = playing.Value();
    playing.SetValue(local->CreateNew());
    Slot().Set("Currencies", record(3), false);
    StartSavers();
    EXPECT_EQ(hearts.Amount(), 3);
    EXPECT_EQ(Features::Testing::ReadFile(shared / CurrencyManager::dirName / HeartsId), "3");
    Engine::DestroyImmediate(Find("Save slot"));
    playing.SetValue(first);
    StartSavers();
    EXPECT_EQ(hearts.Amount(), 8);
    Engine::DestroyImmediate(Find("Save slot"));
    FileInterface::AppFileInterface::SetFileInterface(nullptr);
}

TEST_F(Savers, GiftsOfTheSlotAreGivenBackAfterTheFirstLoad) {
    Slot().Set("UnlockedGifts", "[71, \"x\", 99]", false);
    auto& gift = Make("Kite");
    gift.Add<Core::MWIdentifier>().ID = 71;
    gift.Add<MWGiftItem>();
    gift.SetActive(false);
    auto& kept = Make("Drum");
    kept.Add<Core::MWIdentifier>().ID = 72;
    kept.Add<MWGiftItem>();
    kept.SetActive(false);
    AllowError("none under \"Currencies\""); // a slot of gifts alone lost its currencies
    StartSavers();
    EXPECT_FALSE(gift.ActiveSelf()) << "not before the rooms are loaded";
    Core::MWSharingHooks::onAfterLoad.Raise();
    Frames(1);
    EXPECT_TRUE(gift.ActiveSelf());
    EXPECT_FALSE(kept.ActiveSelf());

    MWGiftItem::GlobalGiftUnlocked.Raise(kept.Get<MWGiftItem>());
    EXPECT_EQ(*Slot().TryGet("UnlockedGifts"), "[71,99,72]");
    EXPECT_TRUE(Slot().IsDirty);
}

TEST_F(Savers, PreviewsShowASlotsProgressAndItsDefaults) {
    auto& o = Make("Card");
    auto& days = o.Add<DailyProgressSavePreview>();
    days._text = Ref<Engine::Text>(&Make("Days", &o).Add<Engine::Text>());
    auto& profile = o.Add<PlayerProfileSavePreview>();
    profile._name = Ref<Engine::Text>(&Make("Name", &o).Add<Engine::Text>());
    profile._icon = Ref<Engine::Image>(&Make("Icon", &o).Add<Engine::Image>());
    profile._iconCollection = Ref<IconCollection>(&LoadAsset<IconCollection>(
        content, "icons",
        "IconCollection: {_iconEntries: [{Key: Fox, Icon: \"emoji:🦊\"}, {Key: Owl, Icon: \"emoji:🦉\"}]}"));
    auto& amount = o.Add<CurrencySavePreview>();
    amount._text = Ref<Engine::Text>(&Make("Hearts", &o).Add<Engine::Text>());
    amount._currency = Ref<CurrencyType>(&hearts);
    amount._key = "Currencies";

    FillDisplays(o, {});
    EXPECT_EQ(days._text->text, "0/7");
    EXPECT_EQ(profile._name->text, "User");
    EXPECT_EQ(profile._icon->sprite.Get(), profile._iconCollection->FirstOrNull().Get());
    EXPECT_EQ(amount._text->text, "0");

    FillDisplays(o, {{"DailyState", "{\"CurrentDay\":4}"},
                     {"ProfileData", "{\"UserName\":\"Mia\",\"Icon\":\"Owl\"}"},
                     {"Currencies", std::string("{\"") + HeartsId + "\":30}"}});
    EXPECT_EQ(days._text->text, "4/7");
    EXPECT_EQ(profile._name->text, "Mia");
    EXPECT_EQ(profile._icon->sprite.Get(), profile._iconCollection->PictureOf("Owl").Get());
    EXPECT_NE(profile._icon->sprite.Get(), profile._iconCollection->FirstOrNull().Get());
    EXPECT_EQ(amount._text->text, "30");
    EXPECT_EQ(profile._iconCollection->TryFind("owl"), nullptr) << "keys are matched exactly";
}

} // namespace
} // namespace Mirrowen::Features

namespace Mirrowen::Features {
namespace {

TEST_F(Savers, WhereTheCharactersStandIsKeptAndPutBack) {
    LoadScene(R"(
- {name: Sofa, at: [2, 1], MWIdentifier: {ID: 500}}
- {name: Shelf, at: [-3, 2], MWIdentifier: {ID: 501}}
- {name: Boy, use: characters/boy, at: [8, 0.8], MWIdentifier: {ID: 1614},
   MWShareItem: {shareInformations: {originGame: house, currentGame: house, objectID: 1614}}}
)");
    Frames(2);
    Engine::SceneObject& boy = Find("Boy");
    boy.GetTransform().SetParent(&Find("Sofa").GetTransform(), true);
    boy.GetTransform().SetPosition({2.5f, 1.5f, 0});
    const std::string state = ShareablesStateSaver::BuildState();
    const nlohmann::json j = nlohmann::json::parse(state);
    ASSERT_EQ(j["ObjectStates"].size(), 1u);
    EXPECT_EQ(j["ObjectStates"][0]["ParentID"], 500);
    EXPECT_EQ(j["ObjectStates"][0]["ID"], 1614);
    EXPECT_NEAR(j["ObjectStates"][0]["Pos"]["x"].get<float>(), 2.5f, 1e-4);

    // Elsewhere since: put back on the sofa, at its place.
    boy.GetTransform().SetParent(&Find("Shelf").GetTransform(), true);
    boy.GetTransform().SetPosition({-3, 2.4f, 0});
    ShareablesStateSaver::ApplyState(j);
    EXPECT_EQ(boy.GetTransform().Parent(), &Find("Sofa").GetTransform());
    EXPECT_NEAR(boy.GetTransform().Position().x, 2.5f, 1e-4);
    EXPECT_NEAR(boy.GetTransform().Position().y, 1.5f, 1e-4);

    // Near enough already: not moved.
    boy.GetTransform().SetPosition({2.6f, 1.6f, 0});
    ShareablesStateSaver::ApplyState(j);
    EXPECT_NEAR(boy.GetTransform().Position().x, 2.6f, 1e-4);

    // A record that another location kept names its own scene's objects: it is left alone.
    nlohmann::json elsewhere = j;
    elsewhere["Game"] = "street";
    boy.GetTransform().SetParent(&Find("Shelf").GetTransform(), true);
    ShareablesStateSaver::ApplyState(elsewhere);
    EXPECT_EQ(boy.GetTransform().Parent(), &Find("Shelf").GetTransform());
}

// Every save of the game keeps where the characters stand in the slot, without marking it changed: the record put
// back at the next start is the last save's, not the last synchronisation's. Nothing is written before that record
// has been put back.
TEST_F(Savers, EverySaveKeepsWhereTheCharactersStandWithoutMarkingTheSlot) {
    LoadScene(R"(
- {name: Sofa, at: [2, 1], MWIdentifier: {ID: 500}}
- {name: Boy, use: characters/boy, at: [8, 0.8], MWIdentifier: {ID: 1614},
   MWShareItem: {shareInformations: {originGame: house, currentGame: house, objectID: 1614}}}
)");
    auto& saver = Make("Save slot").Add<ShareablesStateSaver>();
    saver._slotVariable = Ref<SaveSlotVar>(&playing);
    saver._syncBehaviour = Ref<SyncSaveBehaviour>(&sync);
    auto& room = saver.Owner().Add<RoomProgressSaver>();
    room._slotVariable = Ref<SaveSlotVar>(&playing);
    room._roomName = Ref<Core::ScriptableStringValue>(&roomName);
    Frames(2);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(Slot().TryGet("ObjectsState")) << "a save before the first load writes nothing";
    roomName.SetValue("Bathroom");
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    Engine::SceneObject& boy = Find("Boy");
    boy.GetTransform().SetParent(&Find("Sofa").GetTransform(), true);
    boy.GetTransform().SetPosition({2.5f, 1.5f, 0});
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    const std::optional<std::string> kept = Slot().TryGet("ObjectsState");
    ASSERT_TRUE(kept);
    const nlohmann::json j = nlohmann::json::parse(*kept);
    ASSERT_EQ(j["ObjectStates"].size(), 1u);
    EXPECT_EQ(j["ObjectStates"][0]["ParentID"], 500);
    EXPECT_NEAR(j["ObjectStates"][0]["Pos"]["x"].get<float>(), 2.5f, 1e-4);
    EXPECT_EQ(*Slot().TryGet("RoomState"), "{\"RoomName\":\"Bathroom\",\"RoomPercent\":0.0}")
        << "the room too, so that a slot left or never synchronised keeps it";
    EXPECT_FALSE(Slot().IsDirty) << "a save alone starts no synchronisation";
}

// A saver that cannot write what it keeps before a synchronisation fails the run, which then sends nothing, and the
// watch waits its error delay; the cause is in the log.
TEST_F(Savers, ASaverThatFailsBeforeASynchronisationFailsTheRun) {
    StartSavers();
    hearts.SetAmount(5);
    ASSERT_TRUE(Slot().IsDirty);
    fs::create_directories(fs::path(Slot().Directory()) / "RoomState.data"); // a folder where the record goes
    Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea);
    Engine::Task<SyncSaveBehaviour::SyncStatus> run = sync.TrySync(playing.Value());
    Frames(2);
    EXPECT_TRUE(run.IsFailed());
    EXPECT_THROW(run.Result(), std::runtime_error);

    auto& watch = Make("Watch").Add<SyncLocalChangesBehaviour>();
    watch._slotVariable = Ref<SaveSlotVar>(&playing);
    watch._syncBehaviour = Ref<SyncSaveBehaviour>(&sync);
    AllowError("RoomState");
    watch.SyncNow();
    Frames(3);
    EXPECT_GT(watch.Timer(), watch._syncDelay) << "the error delay follows";
    ASSERT_FALSE(Errors().empty());
    EXPECT_NE(Errors().back().find("the progress under \"RoomState\" was not kept"), std::string::npos);
    EXPECT_TRUE(Slot().IsDirty);
    EXPECT_TRUE(Slot().TryGet("Currencies")) << "the other savers' records stay";
    Engine::Device::SetNetwork(std::nullopt);
}

} // namespace
} // namespace Mirrowen::Features

namespace Mirrowen::Features {
namespace {

// The room saves as a change of slot sees them.
struct RoomSaves : Core::ISharingService {
    std::vector<std::string>* journal;
    void SetupSharing() override {}
    void Save() override { journal->push_back("save rooms"); }
    void Load() override {}
    void DeleteAllSavesOfGames() override { journal->push_back("delete rooms"); }
};

// The rooms and their saves as a change of player sees them, and which storage work it does on the game's thread.
// Its save while playing writes only a snapshot in the frame (the sharing service's own tests count its calls), and
// may fail there.
struct WatchedRooms : Core::ISharingService {
    const std::thread::id game = std::this_thread::get_id();
    std::mutex guard;
    std::vector<std::string> inFrame;
    std::vector<std::string> done;
    bool failSave = false;

    void Note(const std::string& what) {
        const std::lock_guard lock(guard);
        done.push_back(what);
        if (std::this_thread::get_id() == game)
            inFrame.push_back(what);
    }
    void SetupSharing() override {}
    void Save() override { Note("a save that waits"); }
    void SaveWhilePlaying() override {
        if (failSave)
            throw std::runtime_error("the disk is full");
    }
    void Load() override {}
    void DeleteAllSavesOfGames() override { Note("delete rooms"); }
    void BringPlayer(const Core::FamilyPlayer&, const std::optional<std::string>&) override { Note("bring rooms"); }
};

// A change of player saves while playing, and keeps and brings the players' files beside the frames: no frame of it
// touches the storage (the slots' files are watched, and so are the rooms). A save
// that fails stops the change with nothing else done.
TEST_F(Savers, AChangeOfPlayerMakesNoStorageCallInItsFrames) {
    WatchedRooms rooms;
    Core::GameServices::sharing = &rooms;
    int reloads = 0;
    Core::GameServices::reloadScene = [&](const std::string&) { ++reloads; };
    auto plan = std::make_shared<FileInterface::Testing::FailurePlan>();
    auto slots = std::make_shared<SaveSlotController>(
        std::make_shared<FileInterface::Testing::FailingFileInterface>(device.files, plan),
        (device.root / SaveSlotController::SaveDirectoryName).string());
    const std::shared_ptr<SaveSlot> leaving = slots->CreateNew(), incoming = slots->CreateNew();
    playing.SetValue(leaving);
    plan->watch = [&](const std::string& call) { rooms.Note(call); };
    auto& change = LoadAsset<ReloadSceneChangeSlot>(content, "change", "ReloadSceneChangeSlot: {_sceneName: house}");
    change._saveSlotVar = Ref<SaveSlotVar>(&playing);

    rooms.failSave = true;
    AllowError("the disk is full");
    Engine::Task<> failing = change.ChangeSlotAsync(incoming);
    FinishChange(failing);
    EXPECT_TRUE(failing.IsFailed());
    EXPECT_EQ(rooms.done, std::vector<std::string>{}) << "nothing of the change is done after the save failed";
    EXPECT_EQ(playing.Value(), leaving);
    EXPECT_EQ(reloads, 0);

    rooms.failSave = false;
    Engine::Task<> changing = change.ChangeSlotAsync(incoming);
    EXPECT_FALSE(changing.IsDone()) << "the storage work goes on beside the frames";
    FinishChange(changing);
    EXPECT_FALSE(changing.IsFailed());
    EXPECT_EQ(rooms.inFrame, std::vector<std::string>{});
    EXPECT_NE(std::find(rooms.done.begin(), rooms.done.end(), "bring rooms"), rooms.done.end());
    EXPECT_TRUE(leaving->TryGetLocalFile(FamilyPlayers::GiftsFile)) << "the gifts of the player who left are kept";
    EXPECT_EQ(playing.Value(), incoming);
    EXPECT_EQ(reloads, 1);
    plan->watch = nullptr;
    Core::GameServices::sharing = nullptr;
    Core::GameServices::reloadScene = nullptr;
}

TEST_F(Savers, ChangingTheSlotKeepsWhatItLeavesRecordsTheOtherAndReloadsTheGame) {
    std::vector<std::string> journal;
    RoomSaves rooms;
    rooms.journal = &journal;
    Core::GameServices::sharing = &rooms;
    Core::GameServices::reloadScene = [&](const std::string& scene) {
        journal.push_back("reload " + scene + (playing.Value() ? " as " + playing.Value()->SlotId : ""));
    };
    const fs::path gifts = Engine::Folders::Persistent() / RevealedGiftsSaver::Folder;
    fs::create_directories(gifts);
    Features::Testing::WriteFile(gifts / "locations.house.house", "Room/Kite\n");
    auto& change = LoadAsset<ReloadSceneChangeSlot>(content, "change", "ReloadSceneChangeSlot: {_sceneName: house}");
    change._saveSlotVar = Ref<SaveSlotVar>(&playing);
    const std::shared_ptr<SaveSlot> first = playing.Value();
    auto other = local->CreateNew();

    Engine::Task<> changing = change.ChangeSlotAsync(other);
    FinishChange(changing);
    EXPECT_EQ(journal, (std::vector<std::string>{"save rooms", "delete rooms", "reload house as " + first->SlotId}))
        << "the rooms are saved for the slot left, then go before the load, and the slot changes right after it "
           "started";
    EXPECT_EQ(playing.Value(), other);
    EXPECT_FALSE(fs::exists(gifts / "locations.house.house"))
        << "the gifts the first player revealed are not the other's";
    EXPECT_TRUE(fs::exists(fs::path(first->Directory()) / "SlotData.json")) << "the slot left keeps them";
    EXPECT_EQ(Engine::Preferences::App().GetString(ContinueGameBehaviour::SlotPrefsKey), other->SlotId);
    journal.clear();
    Engine::Task<> again = change.ChangeSlotAsync(other);
    EXPECT_EQ(journal, (std::vector<std::string>{"save rooms", "reload house as " + other->SlotId}))
        << "the same slot keeps its rooms";
    Frames(3);

    // Back and forth, any number of times: the first player finds the gifts they revealed, the other none.
    for (int turn = 0; turn < 2; ++turn) {
        Engine::Task<> back = change.ChangeSlotAsync(first);
        FinishChange(back);
        EXPECT_EQ(Features::Testing::ReadFile(gifts / "locations.house.house"), "Room/Kite\n");
        Engine::Task<> forth = change.ChangeSlotAsync(other);
        FinishChange(forth);
        EXPECT_FALSE(fs::exists(gifts / "locations.house.house"));
    }
    Core::GameServices::sharing = nullptr;
    Core::GameServices::reloadScene = nullptr;
}

// The family's rooms and player as a change of player sees them; the app can be killed just before the rooms' commit
// or just after it, before the gifts' commit.
struct FamilyRooms : Core::ISharingService {
    enum class Kill { None, BeforeRooms, AfterRooms };
    Kill kill = Kill::None;
    std::optional<Core::FamilyPlayer> player;
    int swaps = 0;
    void SetupSharing() override {}
    void Save() override {}
    void Load() override {}
    void DeleteAllSavesOfGames() override { ++swaps; }
    std::optional<Core::FamilyPlayer> ReadFamilyPlayer() override { return player; }
    void RecordFamilyPlayer(const Core::FamilyPlayer& p) override { player = p; }
    void BringPlayer(const Core::FamilyPlayer& p, const std::optional<std::string>&) override {
        if (kill == Kill::BeforeRooms)
            throw std::runtime_error("killed before the rooms' commit");
        ++swaps;
        player = p;
        if (kill == Kill::AfterRooms)
            throw std::runtime_error("killed after the rooms' commit");
    }
};

// The incoming player's revealed gifts replace the leaving one's as one commit: a change of player cut short at any
// storage call (a crash, a full disk) leaves, at the next read, one player's gifts whole, never some of each; and a
// kill between the rooms' commit and the gifts' leaves the next start playing the player whose rooms are in place,
// with that player's gifts.
TEST_F(Savers, APlayerChangeCutShortLeavesOnePlayersGiftsWhole) {
    std::string scene = Engine::World::Current().ActiveScene()->Name();
    std::replace(scene.begin(), scene.end(), '/', '.');
    const fs::path folder = Engine::Folders::Persistent() / RevealedGiftsSaver::Folder;
    const std::vector<std::pair<std::string, std::string>> incoming = {{"other.scene", "Room/Drum\n"},
                                                                       {scene, "Room/Bell\nRoom/Cup\n"}};
    using FileInterface::Testing::FailurePlan;
    int failAt = 1;
    for (;; ++failAt) {
        SCOPED_TRACE(::testing::Message() << "cut at call " << failAt);
        fs::remove_all(folder);
        Features::Testing::WriteFile(folder / scene, "Room/Kite\n");
        Features::Testing::WriteFile(folder / "leaving.scene", "Room/Ball\n");
        auto plan = std::make_shared<FailurePlan>(FailurePlan{.kind = FailurePlan::Kind::FromThenOn, .failAt = failAt});
        auto device =
            std::make_shared<FileInterface::SimpleFileInterface>(Engine::Folders::Persistent().generic_string());
        for (int i = 0; i < 5; ++i)
            AllowError("Injected failure");
        bool cut = false;
        try {
            FamilyPlayers::PutGiftsInPlace(std::make_shared<FileInterface::Testing::FailingFileInterface>(device, plan),
                                           incoming);
        } catch (const std::exception&) {
            cut = true;
        }
        auto& o = Make("Gifts");
        const std::vector<std::string> now = o.Add<RevealedGiftsSaver>().Remembered();
        const bool leaving = now == std::vector<std::string>{"Room/Kite"};
        EXPECT_TRUE(now == (std::vector<std::string>{"Room/Bell", "Room/Cup"}) || (cut && leaving));
        EXPECT_EQ(fs::exists(folder / "leaving.scene"), leaving);
        EXPECT_EQ(fs::exists(folder / "other.scene"), !leaving);
        EXPECT_FALSE(fs::exists(Engine::Folders::Persistent() / RevealedGiftsSaver::Journal));
        Engine::DestroyImmediate(o);
        if (!cut)
            break;
        ASSERT_LT(failAt, 100);
    }
    EXPECT_GT(failAt, 4) << "the change makes several storage calls, each cut in turn";

    FamilyRooms family;
    Core::GameServices::sharing = &family;
    Core::GameServices::reloadScene = [](const std::string&) {};
    auto& controllers = LoadAsset<SaveSlotControllerVar>(content, "slots/local", "SaveSlotControllerVar: {}");
    controllers.SetValue(local);
    auto& change = LoadAsset<ReloadSceneChangeSlot>(content, "change", "ReloadSceneChangeSlot: {}");
    change._saveSlotVar = Ref<SaveSlotVar>(&playing);
    const std::shared_ptr<SaveSlot> leavingSlot = playing.Value();
    for (const FamilyRooms::Kill kill : {FamilyRooms::Kill::BeforeRooms, FamilyRooms::Kill::AfterRooms}) {
        SCOPED_TRACE(::testing::Message() << "killed " << (kill == FamilyRooms::Kill::BeforeRooms ? "before" : "after")
                                          << " the rooms' commit");
        fs::remove_all(folder);
        Features::Testing::WriteFile(folder / scene, "Room/Kite\n");
        const std::shared_ptr<SaveSlot> incomingSlot = local->CreateNew();
        incomingSlot->SetLocalFile(FamilyPlayers::GiftsFile, Core::MWSharing::PlayerSaves{{}, incoming}.Serialize());
        playing.SetValue(leavingSlot);
        ContinueGameBehaviour::SetPlaying(*leavingSlot);
        family.player = FamilyPlayers::Of(*leavingSlot);
        family.kill = kill;
        AllowError("killed");
        {
            Engine::Task<> changing = change.ChangeSlotAsync(incomingSlot);
            FinishChange(changing);
            EXPECT_TRUE(changing.IsFailed()) << "the kill ends the change";
        }
        family.kill = FamilyRooms::Kill::None;
        const std::shared_ptr<SaveSlot> played = StartApp(controllers);
        const std::shared_ptr<SaveSlot>& roomsOf = kill == FamilyRooms::Kill::AfterRooms ? incomingSlot : leavingSlot;
        ASSERT_TRUE(played);
        EXPECT_EQ(played->SlotId, roomsOf->SlotId) << "the start plays the player whose rooms are in place";
        auto& o = Make("Gifts");
        EXPECT_EQ(o.Add<RevealedGiftsSaver>().Remembered(), roomsOf == incomingSlot
                                                                ? (std::vector<std::string>{"Room/Bell", "Room/Cup"})
                                                                : std::vector<std::string>{"Room/Kite"})
            << "with that player's gifts";
        Engine::DestroyImmediate(o);
        EXPECT_FALSE(fs::exists(Engine::Folders::Persistent() / FamilyPlayers::ChangeRecord));
    }
    Core::GameServices::sharing = nullptr;
    Core::GameServices::reloadScene = nullptr;

    AllowError("which is no scene");
    FamilyPlayers::PutGiftsInPlace(
        std::make_shared<FileInterface::SimpleFileInterface>(Engine::Folders::Persistent().generic_string()),
        {{"../outside", "Room/Kite\n"}});
    EXPECT_FALSE(fs::exists(folder / scene));
    EXPECT_FALSE(fs::exists(Engine::Folders::Persistent() / "outside"));
}

// Each app of the family keeps its own slots, but plays as the family's player: an app that starts while another app
// changed player follows it, keeping its own gifts in the slot it leaves and leaving the family's rooms alone.
TEST_F(Savers, AnAppStartsAsThePlayerTheFamilyChangedTo) {
    FamilyRooms family;
    Core::GameServices::sharing = &family;
    auto& controllers = LoadAsset<SaveSlotControllerVar>(content, "slots/local", "SaveSlotControllerVar: {}");
    controllers.SetValue(local);
    const fs::path gifts = Engine::Folders::Persistent() / RevealedGiftsSaver::Folder;
    fs::remove_all(gifts);
    const std::shared_ptr<SaveSlot> first = playing.Value();
    first->Set(ProfileData::DefaultKey, R"({"Name":"Ada"})", true);
    ContinueGameBehaviour::SetPlaying(*first);
    Features::Testing::WriteFile(gifts / "locations.bakery.bakery", "Room/Cake\n");
    const auto start = [&] { return StartApp(controllers); };

    EXPECT_EQ(start()->SlotId, first->SlotId);
    ASSERT_TRUE(family.player) << "the first app to start records its player as the family's";
    EXPECT_EQ(family.player->id, first->SlotId);
    EXPECT_EQ(family.player->profile, R"({"Name":"Ada"})");

    // Another app changed to a player this one has never seen.
    const std::string other = GenerateGUID();
    family.player = Core::FamilyPlayer{other, R"({"Name":"Bo","Icon":"fox"})"};
    const std::shared_ptr<SaveSlot> followed = start();
    ASSERT_TRUE(followed);
    EXPECT_EQ(followed->SlotId, other) << "the slot of that player is made under the same id";
    EXPECT_EQ(followed->TryGet(ProfileData::DefaultKey), R"({"Name":"Bo","Icon":"fox"})") << "named the same";
    EXPECT_EQ(Engine::Preferences::App().GetString(ContinueGameBehaviour::SlotPrefsKey), other);
    EXPECT_FALSE(fs::exists(gifts / "locations.bakery.bakery")) << "the gifts are the other player's";
    EXPECT_TRUE(first->TryGetLocalFile(FamilyPlayers::GiftsFile)) << "and the first player's are kept";
    EXPECT_EQ(family.swaps, 0) << "the family's rooms are that player's already";
    EXPECT_EQ(start()->SlotId, other) << "a start playing the family's player changes nothing";

    // A player without a name yet is followed the same, and stays played from one start to the next.
    const std::string unnamed = GenerateGUID();
    family.player = Core::FamilyPlayer{unnamed, ""};
    EXPECT_EQ(start()->SlotId, unnamed);
    EXPECT_EQ(start()->SlotId, unnamed);

    family.player = FamilyPlayers::Of(*first);
    EXPECT_EQ(start()->SlotId, first->SlotId);
    EXPECT_EQ(Features::Testing::ReadFile(gifts / "locations.bakery.bakery"), "Room/Cake\n");
    EXPECT_EQ(controllers.Value()->GetSlots().size(), 3u);
    EXPECT_EQ(family.swaps, 0);
    Core::GameServices::sharing = nullptr;
}

} // namespace
} // namespace Mirrowen::Features

namespace Mirrowen::Features {
namespace {

TEST_F(Savers, ADollRestingOnTheShelfIsKeptAtItsPlaceInTheRoom) {
    LoadScene(R"(
- {name: Sofa, at: [2, 1], MWIdentifier: {ID: 500}}
- {name: Shelf, at: [-3, -1]}
- {name: Girl, use: characters/girl, at: [8, 0.8], MWIdentifier: {ID: 1796},
   MWShareItem: {shareInformations: {originGame: house, currentGame: house, objectID: 1796}}}
)");
    Frames(2);
    Engine::SceneObject& girl = Find("Girl");
    auto doll = girl.Get<Extensions::MWECharacterController>();
    Ref<Extensions::MWEVisibility> marker = doll->Visibility();
    marker->Owner().GetTransform().SetParent(&Find("Sofa").GetTransform(), false);
    doll->SetSavedLocalPos({0.5f, 0.25f, 0});
    girl.GetTransform().SetParent(&Find("Shelf").GetTransform(), true); // on the shelf, far from the room
    const nlohmann::json j = nlohmann::json::parse(ShareablesStateSaver::BuildState());
    ASSERT_EQ(j["ObjectStates"].size(), 1u);
    EXPECT_EQ(j["ObjectStates"][0]["ParentID"], 500);
    EXPECT_NEAR(j["ObjectStates"][0]["Pos"]["x"].get<float>(), 2.5f, 1e-4);
    EXPECT_NEAR(j["ObjectStates"][0]["Pos"]["y"].get<float>(), 1.25f, 1e-4);
}

} // namespace
} // namespace Mirrowen::Features
