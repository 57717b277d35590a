// The game in a window: fixed 1/60 s steps, drawn at the display's rate.
#include <CLI/CLI.hpp>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <regex>
#include <thread>
#include <unistd.h>
#include <vector>

#include "core/runtime/game_services.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/scenes/build_scenes.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/device/files.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/render/read_ahead.hpp"
#include "engine/render/window.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/time/closing.hpp"
#include "features/downloads/web_files_start.hpp"
#include "features/services/age_signals.hpp"
#include "features/services/store.hpp"
#include "features/services/web_host.hpp"
#include "features/services/web_request.hpp"
#include "features/travel/app_launching.hpp"
#include "saving/sharing/mw_sharing.hpp"

namespace {

std::atomic<bool> stopAsked{false};

void AskToStop(int) {
    stopAsked = true;
}

// $XDG_DATA_HOME/mirrowen, else ~/.local/share/mirrowen.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "mirrowen";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "mirrowen";
    return std::filesystem::current_path() / "mirrowen-data";
}

} // namespace

int main(int argc, char** argv) {
    using namespace Mirrowen;
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    CLI::App cli{"Mirrowen: toy rooms to play in."};
    std::string location = "house", dataDir, content = Engine::Folders::DefaultContent().string(), size = "1280x720";
    std::string webHost = Features::WebHostAddress();
    std::optional<std::string> ageSignal;
    std::optional<std::string> place;
    bool fullscreen = false;
    cli.set_version_flag("--version", std::string("mirrowen ") + MW_VERSION);
    cli.add_option("--location", location, "The location to open")->capture_default_str();
    cli.add_option("--data-dir", dataDir, "Where saves and settings live (default: the XDG data folder)");
    cli.add_option("--content", content, "The content folder to play")->capture_default_str();
    cli.add_option("--size", size, "Window size, WIDTHxHEIGHT")
        ->capture_default_str()
        ->check(CLI::Validator(
            [](std::string& s) {
                return std::regex_match(s, std::regex("[1-9][0-9]*x[1-9][0-9]*"))
                           ? std::string()
                           : "expected WIDTHxHEIGHT, as 1280x720";
            },
            "WIDTHxHEIGHT"));
    cli.add_flag("--fullscreen", fullscreen, "Fill the screen");
    bool development = false;
    cli.add_flag("--development", development, "A development build: the diagnostics overlay over every location");
    cli.add_option("--place", place, "Where the window's top left corner stands on the desktop, X,Y")
        ->check(CLI::Validator(
            [](std::string& s) {
                return std::regex_match(s, std::regex("-?[0-9]{1,5},-?[0-9]{1,5}")) ? std::string()
                                                                                    : "expected X,Y, as 100,80";
            },
            "X,Y"));
    cli.add_option("--web-host", webHost, "The family's web host, an http or https address")
        ->capture_default_str()
        ->check(CLI::Validator(
            [](std::string& s) {
                return Features::IsWebAddress(s) ? std::string() : "expected an http or https address";
            },
            "URL"));
    cli.add_option("--age-signal", ageSignal,
                   "What the platform's age signals answer: a user status, none, error[:CODE], unparsable or "
                   "json:TEXT (default: the settings file, else the desktop's error)");
    // Given by the game to the location it launches: the travel car that was sent to it.
    std::string arrivingCar;
    cli.add_option("--arriving-car", arrivingCar)->group("");
    CLI11_PARSE(cli, argc, argv);

    const std::filesystem::path data = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
    std::error_code ec;
    std::filesystem::create_directories(data, ec);
    if (ec) {
        fmt::print(stderr, "mirrowen: cannot use the data folder {}: {}\n", data.string(), ec.message());
        return 1;
    }
    Engine::Folders::SetDataFolder(data);
    Engine::Folders::SetShippedAssets(content);

    Engine::WindowOptions options;
    options.width = std::stoi(size.substr(0, size.find('x')));
    options.height = std::stoi(size.substr(size.find('x') + 1));
    options.fullscreen = fullscreen;
    if (place)
        options.place =
            std::pair{std::stoi(place->substr(0, place->find(','))), std::stoi(place->substr(place->find(',') + 1))};

    // While the window and its drawing context open, the boot scene and the location's are read beside them, and the
    // boot scene's pictures drawn.
    Engine::ContentReadAhead readAhead(content, {"boot", Core::BuildScenes::LocationScene(location)});
    // So is the sound device, which the boot's chime is the first to need.
    Engine::AudioSystem::OpenDeviceAhead();

    Engine::World world;
    Engine::Input::Attach(world);
    std::string error;
    if (!Engine::Window::Open(options, error)) {
        fmt::print(stderr, "mirrowen: cannot open a window: {}\n", error);
        return 1;
    }
    std::signal(SIGTERM, AskToStop);
    std::signal(SIGINT, AskToStop);

    // The boot scene shows the loading screen, gets the storage ready and loads the location's game scene.
    Engine::SceneLoader loader(world, content);
    Core::BuildScenes::ForLocation(location);
    if (!loader.Exists("boot")) {
        fmt::print(stderr, "mirrowen: {} has no boot.yaml: is it the content folder?\n", content);
        return 2;
    }
    if (!loader.Exists(Core::BuildScenes::LocationScene(location))) {
        fmt::print(stderr, "mirrowen: there is no location {} ({}.yaml)\n", location,
                   Core::BuildScenes::LocationScene(location));
        return 2;
    }
    Core::GameServices::reloadScene = [&loader](const std::string& scene) { loader.Load(scene); };
    Features::StartWebFiles(webHost);
    Features::AgeSignals::SetSignal(ageSignal);
    // The shipped game, whatever the compiler was told, unless a tester asks for a development build.
    Engine::App::SetDebugBuild(development);
    // Each location is an app of the family. Launching another one ends this process once it has paused and saved,
    // and starts that location in its place, on the same data, content and web host, in a window of the same size
    // and place.
    std::string launchLocation, carSent;
    Features::GPSAppHandler::SetArrivingCar(arrivingCar);
    Features::StartAsFamilyApp(
        location,
        [&loader](std::string_view l) { return loader.Exists(Core::BuildScenes::LocationScene(std::string(l))); },
        [&launchLocation, &carSent](const Features::FamilyApp& app) {
            launchLocation = app.location;
            carSent = Features::GPSAppHandler::CarSent();
            Engine::Platform::Current().Quit();
            return true;
        },
        true);
    loader.Load("boot");

    // The start as a child sees it: the location's scene built behind the loading screen, the first frame that shows
    // the location with the loading screen gone, then the first quiet one, with the game started, its saved rooms in
    // place and a whole frame drawn within its sixtieth of a second.
    const std::string locationScene = Core::BuildScenes::LocationScene(location);
    bool built = false, shown = false, quiet = false;
    const auto sinceStart = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - started).count(); };
    const double step = 1.0 / 60;
    double banked = 0;
    auto last = Clock::now();
    for (;;) {
        const Engine::WindowEvents events = Engine::Window::Pump();
        if (events.minimized)
            world.SetPaused(true);
        if (events.restored) {
            world.SetPaused(false);
            last = Clock::now(); // the time away is not played
        }
        if (events.closeRequested || stopAsked || Engine::Platform::Current().QuitRequested()) {
            // The game saves on pause, so quitting pauses first.
            world.SetPaused(true);
            break;
        }
        if (Engine::Window::IsMinimized()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        const auto now = Clock::now();
        // A long stall (a dragged window, a debugger) is not caught up on.
        banked += std::min(std::chrono::duration<double>(now - last).count(), 0.25);
        last = now;
        while (banked >= step) {
            world.Step();
            banked -= step;
        }
        const auto drawStart = Clock::now();
        Engine::Window::Present();
        const auto drawn = Clock::now();
        if (!quiet) {
            if (!built && world.FindScene(locationScene)) {
                built = true;
                Engine::LogInfo("{} is built behind the loading screen, {:.0f} ms after the start", location,
                                sinceStart());
            }
            if (built && !shown && !world.FindScene("boot")) {
                shown = true;
                Engine::LogInfo("the first frame of {} is drawn, {:.0f} ms after the start", location, sinceStart());
            }
            const Engine::Ref<Core::MWGameManager> game = Core::MWGameManager::Instance();
            if (shown && game && game->GameStarted() && !game->IsLoading() &&
                Core::MWSharing::Instance().LoadedFirstTime() && drawn - now < std::chrono::microseconds(16667)) {
                quiet = true;
                Engine::LogInfo("{} is quiet, {:.0f} ms after the start", location, sinceStart());
                readAhead.Finish();
            }
        }
        // Where the display does not pace the swap, do not draw much faster than it could show.
        const auto spent = drawn - drawStart;
        if (spent < std::chrono::milliseconds(4))
            std::this_thread::sleep_for(std::chrono::milliseconds(4) - spent);
    }
    Engine::LogInfo("paused; quitting");
    // A save made while playing (a trip's) may still be committing: the files are on disk before the game goes.
    Core::MWSharing::Instance().WaitForCommit();
    // Saved: a transfer still in flight (a host that drips its answer) is given up rather than waited for.
    Engine::BeginClosing();
    readAhead.Finish();
    const std::optional<Engine::WindowOptions> window = Engine::Window::Current();
    Core::GameServices::reloadScene = nullptr;
    for (Engine::Scene* scene : world.Scenes())
        world.UnloadScene(*scene);
    Engine::Assets::UnloadAll();
    Engine::Window::Close();
    if (!launchLocation.empty()) {
        std::vector<std::string> arguments{argv[0],     "--location", launchLocation, "--data-dir", data.string(),
                                           "--content", content,      "--web-host",   webHost};
        if (window) {
            arguments.insert(arguments.end(), {"--size", fmt::format("{}x{}", window->width, window->height)});
            if (window->place)
                arguments.insert(arguments.end(),
                                 {"--place", fmt::format("{},{}", window->place->first, window->place->second)});
            if (window->fullscreen)
                arguments.push_back("--fullscreen");
        }
        if (ageSignal)
            arguments.insert(arguments.end(), {"--age-signal", *ageSignal});
        if (!carSent.empty())
            arguments.insert(arguments.end(), {"--arriving-car", carSent});
        if (development)
            arguments.push_back("--development");
        std::vector<char*> pointers;
        for (std::string& a : arguments)
            pointers.push_back(a.data());
        pointers.push_back(nullptr);
        std::fflush(nullptr);
        // The same program in a new image: no shell reads the arguments.
        ::execv("/proc/self/exe", pointers.data());
        fmt::print(stderr, "mirrowen: cannot start {}: {}\n", launchLocation, std::strerror(errno));
        return 1;
    }
    return 0;
}
