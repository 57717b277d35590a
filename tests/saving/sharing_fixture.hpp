// Games of the family in one test: each location is a game scene with its own save folder over one shared store.
// A game is started as the game manager starts it (settings woken, sharing set up, first load) and quit as the app
// quits (a pause that saves, then the scene goes). Reloads that the sharing service asks for are done by restarting.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "core/content_fixture.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_share_item.hpp"
#include "core/objects/shared_character.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/rooms/mw_room.hpp"
#include "core/runtime/game_services.hpp"
#include "core/runtime/save_folder_name_behaviour.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/type_info.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "saving/settings/build_info.hpp"
#include "saving/settings/mw_save_manager.hpp"
#include "saving/sharing/mw_sharing.hpp"
#include "serialization/assets/asset_providers.hpp"
#include "storage/app_file_interface.hpp"
#include "storage/failing_file_interface.hpp"
#include "storage/simple_file_interface.hpp"

namespace Mirrowen::Core::Testing {

// A toy whose colour the child changes.
class TestToy : public Engine::Behaviour {
public:
    int colour = 0;
};

// A figure that travels between games; it records what the sharing service asked of it.
class TestDoll : public Engine::Behaviour, public ISharedCharacter {
public:
    bool hidden = false;
    bool addToMenu = true;
    int inMenu = 0; // 1 while it waits in the bottom menu

    bool ControllerEnabled() const override { return true; }
    bool ForcedHidden() const override { return hidden; }
    bool AddToMenu() const override { return addToMenu; }
    void PullOutFromMenu() override { inMenu = 0; }
    void RemoveFromMenu() override { inMenu = 0; }
    void ForceAddToMenu(bool, bool, bool) override { inMenu = 1; }
    void ForceUpdatePositions() override {}
    void ResetVisibility() override {}
};

namespace fs = std::filesystem;

class SharingTest : public ContentTest {
protected:
    static constexpr std::int64_t Build = 5250529346427387904; // 2025-06-01, UTC

    SharingTest() {
        MWSharingHooks::sharingEnabled = true; // a game manager of an earlier test may have turned it off
        realRoot = Persistent() / "store";
        fs::create_directories(realRoot);
        WriteContent("managers/build_info.yaml", "BuildInfo: {_buildDate: " + std::to_string(Build) + "}\n");
        std::string error;
        Engine::Assets::Load(Engine::TypeOf<BuildInfo>(), Content(), "managers/build_info", error);
        UseStore(std::make_shared<FileInterface::SimpleFileInterface>(realRoot.string()));
        GameServices::reloadScene = [this](const std::string&) { ++reloads; };
        logToken = Engine::AddLogListener([this](const Engine::LogEntry& e) { log.emplace_back(e.text); });
    }
    // The running game goes before the fixture unloads every scene, while its scene still stands.
    void TearDown() override {
        Quit(false);
        ContentTest::TearDown();
    }
    ~SharingTest() override {
        Engine::RemoveLogListener(logToken);
        GameServices::reloadScene = nullptr;
        FileInterface::AppFileInterface::SetFileInterface(nullptr);
        MWRoom::rooms.clear();
        kitchenExtras.clear();
    }

    void UseStore(std::shared_ptr<FileInterface::IFileInterface> files) {
        store = files;
        FileInterface::AppFileInterface::SetFileInterface(std::move(files));
    }
    std::string Share() const { return store->RootPath() + "/v5"; }
    MWSharing& Sharing() { return MWSharing::Instance(); }

    // Kitchen: a cup and a plate. Garden (a shared room when asked): a ball, and a doll that the game made.
    // More things for the kitchen's saved hierarchy, as YAML list items indented to stand among the cup and plate.
    inline static std::string kitchenExtras;
    static std::string Scene(const std::string& game, int firstId = 1) {
        const auto item = [&](int id) {
            return "MWShareItem: {shareInformations: {originGame: " + game + ", currentGame: " + game +
                   ", objectID: " + std::to_string(firstId + id) + "}}";
        };
        return "- {name: Folder, SaveFolderNameBehaviour: {_defaultGameSaveFolder: " + game +
               "}}\n"
               "- name: Kitchen\n"
               "  MWRoom: {RoomTag: {RoomName: Kitchen}, SaveHierarchy: ./Saved}\n"
               "  children:\n"
               "    - name: Saved\n"
               "      children:\n"
               "        - {name: Cup, at: [1, 0], TestToy: {colour: 1}, " +
               item(0) +
               "}\n"
               "        - {name: Plate, at: [2, 0], TestToy: {colour: 2}, " +
               item(1) + "}\n" + kitchenExtras +
               "- name: Garden\n"
               "  MWRoom: {RoomTag: {RoomName: Garden}, SaveHierarchy: ./Saved}\n"
               "  children:\n"
               "    - name: Saved\n"
               "      children:\n"
               "        - {name: Ball, at: [3, 0], TestToy: {colour: 3}, " +
               item(2) +
               "}\n"
               "        - {name: " +
               game + "Doll, at: [4, 0], TestToy: {colour: 4}, TestDoll: {}, MWDraggableObject: {}, " + item(3) + "}\n";
    }

    // Starts a game, retrying once when its first load asked for a reload.
    void Start(const std::string& game, int firstId = 1) {
        Quit(false);
        for (int attempt = 0; attempt < 3; ++attempt) {
            MWRoom::rooms.clear();
            const int before = reloads;
            scene = &LoadScene(Scene(game, firstId), game + ".yaml");
            settings = new MWSaveManager();
            settings->HandleAwake();
            Sharing().SetupSharing();
            Sharing().Load();
            Frames(1);
            if (reloads == before)
                return;
            Quit(false);
        }
    }
    // Quits the running game: a save when asked, then its scene goes.
    void Quit(bool save = true) {
        if (!scene)
            return;
        if (save)
            Sharing().Save();
        if (settings && !settings->IsDestroyed())
            Engine::DestroyImmediate(*settings);
        // As the app's quit does, the settings' last write ends before the game is gone.
        MWSaveManager::WaitForWrites();
        MWSaveManager::Instance = nullptr;
        world.UnloadScene(*scene);
        scene = nullptr;
        settings = nullptr;
    }

public:
    void StartGame(const std::string& game, int firstId) { Start(game, firstId); }
    void QuitGame() { Quit(); }
    // The save is made while playing, its commit beside the frames, and the game ends once it is on disk, saving no
    // more.
    void QuitGameAfterASaveWhilePlaying() {
        Sharing().SaveWhilePlaying();
        Sharing().WaitForCommit();
        Quit(false);
    }

protected:
    Engine::SceneObject* Object(const std::string& path) {
        try {
            return &Find(path);
        } catch (const std::exception&) {
            return nullptr;
        }
    }
    TestToy& Toy(const std::string& path) { return *Find(path).Get<TestToy>(); }

    // What the child sees: every toy with its room, place and colour, and every share item's holder.
    std::string State() {
        std::vector<std::string> lines;
        if (scene)
            for (const Ref<MWShareItem>& item : MWShareItem::FindAllShareItems(*scene)) {
                if (!item || item->ImDone())
                    continue;
                std::ostringstream line;
                const Engine::SceneObject& o = item->Owner();
                const Engine::Vec3 p = o.GetTransform().Position();
                line << o.Path() << " @" << p.x << "," << p.y;
                if (Ref<TestToy> toy = o.Get<TestToy>())
                    line << " colour " << toy->colour;
                line << " " << item->shareInformations.ToString() << " in " << item->shareInformations.currentGame;
                lines.push_back(line.str());
            }
        // and every picture in a room, by its size
        for (const Ref<MWRoom>& room : MWRoom::rooms)
            if (room && room->SaveHierarchy)
                for (const Ref<Engine::SpriteRenderer>& picture :
                     room->SaveHierarchy->GetAllInChildren<Engine::SpriteRenderer>(true)) {
                    const Engine::Sprite* sprite = picture->GetSprite().Get();
                    lines.push_back(picture->Owner().Path() + " picture " +
                                    (sprite ? std::to_string(sprite->PixelsPerUnit()) : "none"));
                }
        std::sort(lines.begin(), lines.end());
        std::string all;
        for (const std::string& l : lines)
            all += l + "\n";
        return all;
    }

    // Every file below the store with its size.
    std::map<std::string, std::uintmax_t> Sizes() const {
        std::map<std::string, std::uintmax_t> sizes;
        for (const auto& entry : fs::recursive_directory_iterator(realRoot))
            if (entry.is_regular_file())
                sizes[entry.path().lexically_relative(realRoot).string()] = entry.file_size();
        return sizes;
    }
    bool Logged(const std::string& text) const {
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
    }

    // Empties the store, keeping its folder (a service may hold it open).
    void ClearStore() const {
        for (const auto& entry : fs::directory_iterator(realRoot))
            fs::remove_all(entry.path());
    }
    // The games that hold a live share item of this name, by the share item's holder.
    int Holders(const std::string& name) {
        int holders = 0;
        if (scene)
            for (const Ref<MWShareItem>& item : MWShareItem::FindAllShareItems(*scene))
                if (item && !item->ImDone() && item->Owner().Name() == name &&
                    item->shareInformations.currentGame == SaveFolderNameBehaviour::SaveFolderName())
                    ++holders;
        return holders;
    }
    // The child takes a doll offered from another game and sets it into a room of this one.
    void TakeInto(const std::string& doll, const std::string& room) {
        Engine::SceneObject* found = nullptr;
        for (Engine::SceneObject* root : scene->Roots())
            if (root->Name() == doll)
                found = root;
        ASSERT_NE(found, nullptr) << doll << " is not offered";
        found->Get<MWShareItem>()->shareInformations.currentGame = SaveFolderNameBehaviour::SaveFolderName();
        found->Get<TestDoll>()->inMenu = 0;
        found->GetTransform().SetParent(&Find(room).GetTransform(), false);
        found->GetTransform().SetLocalPosition({6, 0, 0});
    }

    // The states of both games before and after the farm took the house's doll and painted its cup.
    struct PassStates {
        std::string houseOld, farmOld, houseNew, farmNew;
    };
    void SeedHouse() {
        ClearStore();
        UseStore(base());
        Start("house");
        Quit();
    }
    // With a photo the farm's kitchen also gets a picture made in play, which the store does not hold yet.
    bool withPhoto = false;
    void PlayFarm() {
        TakeInto("houseDoll", "Kitchen/Saved");
        Toy("Kitchen/Saved/Cup").colour = 9;
        if (withPhoto)
            TakePhoto("Kitchen/Saved", 300);
    }
    // A photo hung in the room: a sprite of a texture made now, kept with the saves.
    void TakePhoto(const std::string& at, float pixelsPerUnit) {
        auto* texture = Engine::Texture::Create(2, 2);
        texture->SetPixel(1, 1, {200, 100, static_cast<std::uint8_t>(pixelsPerUnit), 255});
        texture->Apply();
        auto* photo = Engine::Sprite::Create(Engine::Ref<Engine::Texture>(texture), Engine::Rect{0, 0, 2, 2},
                                             {0.5f, 0.5f}, pixelsPerUnit);
        TaggedSerialization::SpriteProvider::KeepWithSaves(*photo);
        Engine::SceneObject& card = *Engine::SceneObject::Create("Photo", scene);
        card.GetTransform().SetParent(&Find(at).GetTransform(), false);
        card.Add<Engine::SpriteRenderer>().SetSprite(Engine::Ref<Engine::Sprite>(photo));
    }
    std::pair<std::string, std::string> BothStates(bool checkHolders = true) {
        UseStore(base());
        Start("house");
        std::pair<std::string, std::string> states{State(), ""};
        const int inHouse = Holders("houseDoll");
        Quit(false);
        Start("farm", 100);
        states.second = State();
        if (checkHolders) {
            EXPECT_EQ(inHouse + Holders("houseDoll"), 1) << "the doll is held by exactly one game";
        }
        Quit(false);
        return states;
    }
    PassStates ReferenceStates() {
        PassStates s;
        SeedHouse();
        std::tie(s.houseOld, s.farmOld) = BothStates();
        Start("farm", 100);
        PlayFarm();
        Quit();
        std::tie(s.houseNew, s.farmNew) = BothStates();
        EXPECT_NE(s.houseOld, s.houseNew);
        EXPECT_NE(s.farmOld, s.farmNew);
        return s;
    }

    // The farm's save fails at each storage call in turn (once, for good, or with the hook run before the call,
    // which kills something real); afterwards both games are wholly old or wholly new, and a failed save has not
    // said it saved.
    // Made while playing, the save's commit on its thread meets each failure in turn, and the pause's wait ends it.
    void FailureSweep(const std::vector<FileInterface::Testing::FailurePlan::Kind>& kinds,
                      const std::function<void()>& hook = {}, const std::function<void()>& afterHook = {},
                      bool whilePlaying = false) {
        using FileInterface::Testing::FailurePlan;
        const PassStates reference = ReferenceStates();
        for (const FailurePlan::Kind kind : kinds) {
            int failAt = 1;
            for (;; ++failAt) {
                SCOPED_TRACE(::testing::Message() << "kind " << int(kind) << ", failing call " << failAt);
                SeedHouse();
                auto plan = std::make_shared<FailurePlan>();
                UseStore(std::make_shared<FileInterface::Testing::FailingFileInterface>(base(), plan));
                Start("farm", 100);
                PlayFarm();
                plan->kind = kind;
                plan->failAt = failAt;
                plan->hook = hook;
                plan->calls = 0;
                for (int i = 0; i < 20; ++i)
                    for (const char* expected : {"Injected failure", "disposed", "service"})
                        AllowError(expected);
                const std::size_t logged = log.size();
                bool failed = false;
                try {
                    if (whilePlaying) {
                        Sharing().SaveWhilePlaying();
                        Sharing().WaitForCommit();
                        failed =
                            std::any_of(log.begin() + static_cast<std::ptrdiff_t>(logged), log.end(),
                                        [](const std::string& l) { return l.find("could not be saved") != l.npos; });
                    } else {
                        Sharing().Save();
                    }
                } catch (const std::exception&) {
                    failed = true;
                }
                const bool reached = plan->calls >= failAt;
                plan->failAt = 0;
                if (failed) {
                    for (std::size_t i = logged; i < log.size(); ++i)
                        EXPECT_EQ(log[i].find("Saved in "), std::string::npos) << "a failed save said it saved";
                }
                Quit(false);
                if (kind == FailurePlan::Kind::Hook && reached && afterHook)
                    afterHook();
                const auto [house, farm] = BothStates();
                const bool old = house == reference.houseOld && farm == reference.farmOld;
                const bool now = house == reference.houseNew && farm == reference.farmNew;
                EXPECT_TRUE(old || now) << "house:\n" << house << "farm:\n" << farm;
                if (!failed) {
                    EXPECT_TRUE(now) << "a save that reported no failure did not save";
                }
                if (!reached)
                    break;
                ASSERT_LT(failAt, 400);
            }
            EXPECT_GT(failAt, 30);
        }
    }

    // A save while playing made after the farm took the house's doll makes no storage call on the game's thread (they
    // are listed by name and path when it does), its commit makes them elsewhere, and both games are then as that
    // save left them.
    void ExpectNoStorageCallInTheFrameOfASaveWhilePlaying() {
        const PassStates reference = ReferenceStates();
        SeedHouse();
        auto plan = std::make_shared<FileInterface::Testing::FailurePlan>();
        UseStore(std::make_shared<FileInterface::Testing::FailingFileInterface>(base(), plan));
        Start("farm", 100);
        PlayFarm();
        std::vector<std::string> onGameThread;
        int elsewhere = 0;
        std::mutex guard;
        const std::thread::id game = std::this_thread::get_id();
        plan->watch = [&](const std::string& call) {
            const std::lock_guard lock(guard);
            if (std::this_thread::get_id() == game)
                onGameThread.push_back(call);
            else
                ++elsewhere;
        };
        // The frames go on until the save has ended: one put off for a new photo is made in one of them.
        const std::size_t logged = log.size();
        Sharing().SaveWhilePlaying();
        for (int i = 0; i < 2000 && std::none_of(log.begin() + static_cast<std::ptrdiff_t>(logged), log.end(),
                                                 [](const std::string& l) { return l.find("Saved in ") != l.npos; });
             ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::vector<std::string> inTheFrame;
        {
            const std::lock_guard lock(guard);
            inTheFrame = onGameThread;
        }
        Sharing().WaitForCommit();
        plan->watch = nullptr;
        EXPECT_EQ(inTheFrame, std::vector<std::string>{});
        EXPECT_GT(elsewhere, 20);
        EXPECT_TRUE(Logged("Saved in "));
        Quit(false);
        const auto [house, farm] = BothStates();
        EXPECT_EQ(house, reference.houseNew);
        EXPECT_EQ(farm, reference.farmNew);
    }

    // The house loads while its storage fails at each call in turn (once, for good, or with the hook run before the
    // call): no file is put aside or changed and no scene is reloaded, for a failing storage is no damaged file; the
    // load either applied everything or counts as not done (nothing is saved over the files), and the next one, on
    // storage that works again, applies everything.
    void LoadFailureSweep(const std::vector<FileInterface::Testing::FailurePlan::Kind>& kinds,
                          const std::function<void()>& hook = {}, const std::function<void()>& afterHook = {}) {
        using FileInterface::Testing::FailurePlan;
        SeedHouse();
        Start("farm", 100);
        PlayFarm();
        Quit();
        UseStore(base());
        Start("house");
        const std::string loaded = State();
        Quit(false);
        const auto sizes = Sizes();
        for (const FailurePlan::Kind kind : kinds) {
            int failAt = 1;
            for (;; ++failAt) {
                SCOPED_TRACE(::testing::Message() << "kind " << int(kind) << ", failing call " << failAt);
                auto plan = std::make_shared<FailurePlan>();
                UseStore(std::make_shared<FileInterface::Testing::FailingFileInterface>(base(), plan));
                MWRoom::rooms.clear();
                scene = &LoadScene(Scene("house"), "house.yaml");
                settings = new MWSaveManager();
                settings->HandleAwake();
                Sharing().SetupSharing();
                plan->kind = kind;
                plan->failAt = failAt;
                plan->hook = hook;
                for (int i = 0; i < 20; ++i)
                    for (const char* expected : {"Injected failure", "disposed", "service"})
                        AllowError(expected);
                const int reloadsBefore = reloads;
                Sharing().Load();
                const bool reached = plan->calls >= failAt;
                plan->failAt = 0;
                EXPECT_EQ(reloads, reloadsBefore);
                if (kind == FailurePlan::Kind::Hook && reached && afterHook) {
                    afterHook();
                    UseStore(std::make_shared<FileInterface::Testing::FailingFileInterface>(base(), plan));
                }
                if (!Sharing().LoadedFirstTime()) {
                    Sharing().Save(); // nothing of a scene that did not load may reach the files
                    Sharing().Load(); // the next resume
                }
                EXPECT_EQ(State(), loaded);
                Quit(false);
                EXPECT_EQ(Sizes(), sizes);
                if (!reached)
                    break;
                ASSERT_LT(failAt, 400);
            }
            EXPECT_GT(failAt, 20);
        }
    }

    // The storage the games run on; local files unless a test serves them.
    std::function<std::shared_ptr<FileInterface::IFileInterface>()> base = [this] {
        return std::make_shared<FileInterface::SimpleFileInterface>(realRoot.string());
    };
    fs::path realRoot;
    std::shared_ptr<FileInterface::IFileInterface> store;
    Engine::Scene* scene = nullptr;
    MWSaveManager* settings = nullptr;
    int reloads = 0;
    std::vector<std::string> log;
    int logToken = 0;
};

} // namespace Mirrowen::Core::Testing
