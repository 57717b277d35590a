// Starting and closing the game, a restart in a new process, and the checks that hold after every command.
#include <cstdlib>
#include <linux/close_range.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_share_item.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/platform/fennick_utils.hpp"
#include "core/runtime/game_services.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/runtime/save_folder_name_behaviour.hpp"
#include "core/scenes/build_scenes.hpp"
#include "drive.hpp"
#include "engine/device/device.hpp"
#include "engine/device/files.hpp"
#include "engine/device/preferences.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/assets.hpp"
#include "engine/time/main_thread.hpp"
#include "features/album/tutorials.hpp"
#include "features/downloads/web_files_start.hpp"
#include "features/services/age_signals.hpp"
#include "features/travel/app_launching.hpp"
#include "storage/core_app_connection.hpp"

namespace Mirrowen::Drive {

using namespace Engine;

namespace {

constexpr int BootFrames = 60 * 60;
// How many commands a started game may take to start and to load its saved rooms.
constexpr int SettleFrames = 600;

template <class F>
void EachObject(Game& game, F&& f) {
    auto visit = [&](auto& self, SceneObject& o) -> void {
        if (o.IsDestroyPending())
            return;
        f(o);
        for (Transform* c : o.GetTransform().Children())
            self(self, c->Owner());
    };
    for (Scene* s : game.world.Scenes())
        for (SceneObject* r : s->Roots())
            visit(visit, *r);
}

bool ReadFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// Plays on until the location's game scene has replaced the boot scene; false with the reason when that does not
// happen within a minute of play.
bool Boot(Game& game, const std::string& location, std::string& why) {
    SceneLoad boot = game.loader->Load("boot");
    for (int frame = 0; frame < BootFrames; ++frame) {
        StepPaced(game);
        if (!boot.Issues().empty()) {
            for (const ContentIssue& issue : boot.Issues())
                why += issue.Text() + '\n';
            why.pop_back();
            return false;
        }
        if (game.world.FindScene(location) && !game.world.FindScene("boot"))
            return true;
    }
    why = "the boot did not reach " + location;
    return false;
}

} // namespace

TemporaryFolder::~TemporaryFolder() {
    std::error_code ec;
    if (!path.empty())
        std::filesystem::remove_all(path, ec);
}

bool MakeDataDir(Launch& launch, TemporaryFolder& temporary) {
    if (launch.dataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "mirrowen-data-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::cerr << "cannot make a temporary data folder\n";
            return false;
        }
        launch.dataDir = pattern;
        launch.ownsDataDir = true;
    }
    if (launch.ownsDataDir)
        temporary.path = launch.dataDir;
    return true;
}

LogWatch::LogWatch(Game& game)
    : token_(AddLogListener([&game](const LogEntry& e) {
          if (e.level != LogLevel::Error)
              return;
          const std::string entry(e.text);
          for (const std::string& a : game.allowed)
              if (entry.find(a) != std::string::npos)
                  return;
          game.unexpected.push_back(entry);
      })) {}

LogWatch::~LogWatch() {
    RemoveLogListener(token_);
}

void Step(Game& game) {
    game.world.Step();
    // A job held longer than this is stuck, not slow: the game goes on without it, as a player's would.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (ThreadJobsInFlight() > 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

void StepPaced(Game& game) {
    Step(game);
    if (WorkerJobsInFlight() > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(game.world.GetClock().frameDelta));
}

bool StartGame(Game& game, std::string& why) {
    const Launch& launch = game.launch;
    Folders::SetDataFolder(launch.DataFolder());
    // A run plays as a child who has seen the album's introduction, unless the script asks for it.
    if (Engine::Preferences& prefs = Engine::Preferences::App();
        !launch.introductions && !prefs.HasKey(Features::TutorialPopup::AlbumRevealPlayerPrefsName)) {
        prefs.SetInt(Features::TutorialPopup::AlbumRevealPlayerPrefsName, 0);
        prefs.Flush();
    }
    UseRunFolder(launch);
    Folders::SetShippedAssets(launch.content);
    game.loader = std::make_unique<SceneLoader>(game.world, launch.content);
    // The locations are the family's apps: launching one goes on in a new process that opens it, as a restart does.
    // The places for the tests are reached from here too.
    Features::StartAsFamilyApp(
        launch.location,
        [&game](std::string_view l) {
            const std::vector<std::string>& left = game.launch.notInstalled;
            return game.loader && std::find(left.begin(), left.end(), l) == left.end() &&
                   game.loader->Exists(Core::BuildScenes::LocationScene(std::string(l)));
        },
        [&game](const Features::FamilyApp& app) {
            game.launch.location = app.location;
            game.launch.launchedLocation = true;
            game.launch.arrivingCar = Features::GPSAppHandler::CarSent();
            game.restartAsked = true;
            return true;
        },
        false, true);
    // The shipped game, as the game runs it, unless the script asks for a development build.
    Engine::App::SetDebugBuild(launch.development);
    if (!launch.identifier.empty())
        Engine::App::SetIdentifier(launch.identifier);
    Features::GPSAppHandler::SetArrivingCar(launch.arrivingCar);
    if (!launch.ageSignal.empty())
        Features::AgeSignals::SetSignal(launch.ageSignal);
    // Offline unless a web host is named, so that a run never hears a host that happens to answer on this machine;
    // online when one is, whether or not this machine has a route out: the run decides, never the machine.
    if (launch.webHost.empty()) {
        Device::SetNetwork(NetworkKind::None);
    } else {
        Device::SetNetwork(NetworkKind::LocalArea);
        Features::StartWebFiles(launch.webHost);
    }
    // As the game does: a scene that asks to be loaded again (a damaged save set aside, a change of storage) is.
    Core::GameServices::reloadScene = [&game](const std::string& scene) {
        if (game.loader)
            game.loader->Load(scene);
    };
    SceneLoad load;
    if (!launch.scene.empty()) {
        // No boot runs to install the storage, so the local one is installed as the boot would without a core app.
        FileInterface::CoreAppConnection::InstallLocal(Core::FennickUtils::GetAndroidDirectory());
        std::string text;
        if (!ReadFile(launch.scene, text)) {
            why = launch.scene + ": cannot be read";
            return false;
        }
        load = game.loader->LoadText(std::filesystem::path(launch.scene).filename().string(), text, LoadMode::Single);
    } else {
        // As the game boots: the boot scene, which loads the location's game scene and gives way to it. Without a
        // boot scene, the location's game scene itself.
        Core::BuildScenes::ForLocation(launch.location);
        const std::string location = Core::BuildScenes::LocationScene(launch.location);
        if (!game.loader->Exists(location)) {
            why = "there is no location " + launch.location + " (" + location + ".yaml)";
            return false;
        }
        if (game.loader->Exists("boot")) {
            if (!launch.duringBoot)
                return Boot(game, location, why);
            // The script acts while the boot runs: it may have to answer what holds the boot up.
            load = game.loader->Load("boot");
        } else {
            load = game.loader->Load(location);
        }
    }
    Step(game);
    if (!load.Issues().empty()) {
        for (const ContentIssue& issue : load.Issues())
            why += issue.Text() + '\n';
        why.pop_back();
        return false;
    }
    return true;
}

// Not saved by design: a copy that only shows while something is held (a piece of clothing previewed on a doll).
bool NeverSaved(const SceneObject& o) {
    for (const Transform* t = &o.GetTransform(); t; t = t->Parent())
        if (t->Owner().IsDontSave())
            return true;
    return false;
}

namespace {

// Who a carried thing is: its name, and the number it is known by across the family (its maker and number), else its
// own identifier. Two dolls of one name from two locations are two things; a thing with neither number is known
// by its name alone.
std::string ThingKey(const SceneObject& o) {
    if (const Ref<Core::MWShareItem> item = o.Get<Core::MWShareItem>();
        item && !item->IsDestroyPending() && item->shareInformations.Key() > 0)
        return o.Name() + " (" + item->shareInformations.originGame + " " +
               std::to_string(item->shareInformations.Key()) + ")";
    if (const Ref<Core::MWIdentifier> id = o.Get<Core::MWIdentifier>(); id && !id->IsDestroyPending() && id->ID != 0)
        return o.Name() + " (" + std::to_string(id->ID) + ")";
    return o.Name();
}

// Held by another app of the family and only shown here: that app saves it, and may take it back at any time.
bool VisitorOf(const SceneObject& o, const std::string& game) {
    for (const Transform* t = &o.GetTransform(); t; t = t->Parent())
        if (const Ref<Core::MWShareItem> item = t->Owner().Get<Core::MWShareItem>();
            item && !item->IsDestroyPending() && !item->shareInformations.currentGame.empty() &&
            item->shareInformations.currentGame != game)
            return true;
    return false;
}

} // namespace

std::string CheckRestart(Game& game) {
    if (!game.restarted)
        return {};
    const Ref<Core::MWGameManager> manager = Core::MWGameManager::Instance();
    const bool settled = !manager || (manager->GameStarted() && !manager->IsLoading());
    if (!settled && ++game.checksSinceStart < SettleFrames)
        return {};
    game.restarted = false;
    // Another location holds other things; what travelled there the script itself expects.
    if (game.launch.launchedLocation) {
        game.launch.launchedLocation = false;
        return {};
    }
    const std::vector<std::string> now = Things(game);
    std::string failure = CompareThings(game.launch.things, now);
    // A kill that cut its save's commit short leaves the save before it, whole.
    if (!failure.empty() && game.launch.thingsIfCutShort && CompareThings(*game.launch.thingsIfCutShort, now).empty())
        failure.clear();
    game.launch.thingsIfCutShort.reset();
    if (!failure.empty()) {
        // Where each copy of a doubled thing now is tells which save put it back.
        std::map<std::string, int> before;
        for (const std::string& n : game.launch.things)
            ++before[n];
        std::map<std::string, std::vector<std::string>> places;
        EachObject(game, [&](SceneObject& o) {
            if (o.Get<Core::MWDraggableObject>() && !NeverSaved(o))
                places[ThingKey(o)].push_back(o.Path());
        });
        for (const auto& [name, paths] : places)
            if (static_cast<int>(paths.size()) > before[name])
                failure += "\n  " + name + " is at " + fmt::format("{}", fmt::join(paths, ", "));
    }
    return failure;
}

std::string FinishRestartCheck(Game& game) {
    std::string failure;
    while (game.restarted && failure.empty()) {
        Step(game);
        failure = CheckRestart(game);
    }
    return failure;
}

void CloseGame(Game& game) {
    game.world.SetPaused(true);
    // As the game quits: a save's commit still in flight ends before anything goes.
    if (Core::GameServices::sharing)
        Core::GameServices::sharing->WaitForCommit();
    // The pause lets go of what the fingers held, as the child's fingers leave the screen: a sticker let go over a
    // car's sticker place is used up, and the save holds the things as that left them.
    game.launch.things = Things(game);
    Core::GameServices::reloadScene = nullptr;
    for (Scene* s : game.world.Scenes())
        game.world.UnloadScene(*s);
    Assets::UnloadAll();
    game.loader.reset();
}

std::string DamageSaves(const Game& game) {
    for (const std::string& relative : game.damageAtRestart) {
        const std::filesystem::path path = std::filesystem::path(game.launch.DataFolder()) / relative;
        std::error_code error;
        const auto size = std::filesystem::file_size(path, error);
        if (error)
            return "damage: there is no saved file " + relative;
        std::filesystem::resize_file(path, size / 2, error);
        if (error)
            return "damage: " + relative + " cannot be cut short: " + error.message();
    }
    return {};
}

std::vector<std::string> Things(Game& game) {
    std::vector<std::string> things;
    const std::string own = Core::SaveFolderNameBehaviour::SaveFolderName();
    EachObject(game, [&](SceneObject& o) {
        if (NeverSaved(o))
            return;
        for (const Component* c : o.Components())
            if (!c->IsDestroyPending() && dynamic_cast<const Core::MWDraggableObject*>(c)) {
                if (!VisitorOf(o, own))
                    things.push_back(ThingKey(o));
                break;
            }
    });
    std::sort(things.begin(), things.end());
    return things;
}

namespace {

Game* watched = nullptr;

void NoteSaved() {
    if (watched) {
        watched->savedBefore = std::move(watched->lastSaved);
        watched->lastSaved = Things(*watched);
    }
}

void NoteLoaded() {
    if (watched) {
        watched->lastSaved = Things(*watched);
        watched->savedBefore = watched->lastSaved;
    }
}

} // namespace

void WatchSaves(Game& game) {
    watched = &game;
    Core::MWSharingHooks::onAfterSave.Remove(&NoteSaved);
    Core::MWSharingHooks::onAfterSave.Add(&NoteSaved);
    Core::MWSharingHooks::onAfterLoad.Remove(&NoteLoaded);
    Core::MWSharingHooks::onAfterLoad.Add(&NoteLoaded);
}

std::string CompareThings(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    std::map<std::string, int> count;
    for (const std::string& n : before)
        ++count[n];
    for (const std::string& n : after)
        --count[n];
    std::string lost, doubled;
    for (const auto& [name, c] : count) {
        std::string& list = c > 0 ? lost : doubled;
        if (c != 0)
            list +=
                (list.empty() ? "" : ", ") + name + (std::abs(c) > 1 ? " (" + std::to_string(std::abs(c)) + ")" : "");
    }
    std::string what;
    if (!lost.empty())
        what = "the restart lost " + lost;
    if (!doubled.empty())
        what += (what.empty() ? "the restart doubled " : "; it doubled ") + doubled;
    return what;
}

std::string CheckPositions(Game& game) {
    std::string wrong;
    EachObject(game, [&](SceneObject& o) {
        const Vec3 p = o.GetTransform().Position();
        if (wrong.empty() && !(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)))
            wrong = o.Path() + " is at " + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z);
    });
    return wrong;
}

void StartAgain(const std::vector<std::string>& arguments, bool killed) {
    // The program that follows reads the preferences this one flushed; a killed one loses what was still unwritten.
    if (!killed)
        Engine::Preferences::WaitForWrites();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    // The new image would inherit every descriptor: the lock between the games, which no process would then let go.
    if (killed)
        ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv("/proc/self/exe", argv.data());
    std::cerr << "cannot start the driver again: " << std::strerror(errno) << '\n';
}

} // namespace Mirrowen::Drive
