// Games of the family in one test: each location is a game scene with its own save folder over one shared store.
// A game is started as the game manager starts it (settings woken, sharing set up, first load) and quit as the app
// quits (a pause that saves, then the scene goes). Reloads that the sharing service asks for are done by restarting.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "core/content_fixture.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_share_item.hpp"
#include "core/objects/shared_character.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/rooms/mw_room.hpp"
#include "core/runtime/game_services.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/type_info.hpp"
#include "saving/settings/build_info.hpp"
#include "saving/settings/mw_save_manager.hpp"
#include "saving/sharing/mw_sharing.hpp"
#include "storage/app_file_interface.hpp"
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
        fs::create_directories(Persistent() / "store");
        WriteContent("managers/build_info.yaml", "BuildInfo: {_buildDate: " + std::to_string(Build) + "}\n");
        std::string error;
        Engine::Assets::Load(Engine::TypeOf<BuildInfo>(), Content(), "managers/build_info", error);
        UseStore(std::make_shared<FileInterface::SimpleFileInterface>((Persistent() / "store").string()));
        GameServices::reloadScene = [this](const std::string&) { ++reloads; };
        logToken = Engine::AddLogListener([this](const Engine::LogEntry& e) { log.emplace_back(e.text); });
    }
    ~SharingTest() override {
        Engine::RemoveLogListener(logToken);
        Quit(false);
        GameServices::reloadScene = nullptr;
        FileInterface::AppFileInterface::SetFileInterface(nullptr);
        MWRoom::rooms.clear();
    }

    void UseStore(std::shared_ptr<FileInterface::IFileInterface> files) {
        store = files;
        FileInterface::AppFileInterface::SetFileInterface(std::move(files));
    }
    std::string Share() const { return store->RootPath() + "/v5"; }
    MWSharing& Sharing() { return MWSharing::Instance(); }

    // Kitchen: a cup and a plate. Garden (a shared room when asked): a ball, and a doll that the game made.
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
               item(1) +
               "}\n"
               "- name: Garden\n"
               "  MWRoom: {RoomTag: {RoomName: Garden}, SaveHierarchy: ./Saved}\n"
               "  children:\n"
               "    - name: Saved\n"
               "      children:\n"
               "        - {name: Ball, at: [3, 0], TestToy: {colour: 3}, " +
               item(2) +
               "}\n"
               "        - {name: Doll, at: [4, 0], TestToy: {colour: 4}, TestDoll: {}, MWDraggableObject: {}, " +
               item(3) + "}\n";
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
        MWSaveManager::Instance = nullptr;
        world.UnloadScene(*scene);
        scene = nullptr;
        settings = nullptr;
    }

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
        std::sort(lines.begin(), lines.end());
        std::string all;
        for (const std::string& l : lines)
            all += l + "\n";
        return all;
    }

    // Every file below the store with its size.
    std::map<std::string, std::uintmax_t> Sizes() const {
        std::map<std::string, std::uintmax_t> sizes;
        for (const auto& entry : fs::recursive_directory_iterator(store->RootPath()))
            if (entry.is_regular_file())
                sizes[entry.path().lexically_relative(store->RootPath()).string()] = entry.file_size();
        return sizes;
    }
    bool Logged(const std::string& text) const {
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
    }

    std::shared_ptr<FileInterface::IFileInterface> store;
    Engine::Scene* scene = nullptr;
    MWSaveManager* settings = nullptr;
    int reloads = 0;
    std::vector<std::string> log;
    int logToken = 0;
};

} // namespace Mirrowen::Core::Testing
