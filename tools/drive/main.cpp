// mirrowen-drive: plays the game without a window, from a script or as a toddler would, and checks content.
//
// Exit codes: 0 all well; 1 a failed expectation or an error in the log; 2 a bad script or bad content.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "drive.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/device/date_time.hpp"
#include "engine/device/files.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/content_checker.hpp"
#include "mash.hpp"
#include "saving/checks/save_hierarchy_check.hpp"
#include "script.hpp"

namespace Mirrowen::Drive {
namespace {

using namespace Engine;

int Check(const std::filesystem::path& content) {
    World world;
    // The engine checks what it knows; the game adds the rules about its own classes.
    const ContentRule rules[] = {Saving::CheckSaveHierarchies};
    const ContentReport report = CheckContent(content, rules);
    // Nothing read is nothing checked, not content without mistakes.
    if (report.files == 0) {
        std::cout << "checked 0 files: " << content.string() << " holds no content; is it the content folder?\n";
        return 2;
    }
    for (const ContentIssue& issue : report.issues)
        std::cout << issue.Text() << '\n';
    for (const std::string& name : report.unusedComponents)
        std::cout << "no content uses " << name << '\n';
    std::cout << "checked " << report.files << " files: " << report.issues.size()
              << (report.issues.size() == 1 ? " mistake" : " mistakes") << '\n';
    return report.issues.empty() ? 0 : 2;
}

bool ReadAll(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// A list as a restart hands it on, one name a line.
std::string OneALine(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names)
        text += (text.empty() ? "" : "\n") + n;
    return text;
}

// The arguments that start a script again after a restart, at the line after it.
std::vector<std::string> ResumeArguments(const std::string& self, const std::string& script, const Launch& launch,
                                         int line) {
    std::vector<std::string> a{self,
                               "play",
                               script,
                               "--content",
                               launch.content.string(),
                               "--location",
                               launch.location,
                               "--seed",
                               std::to_string(launch.seed),
                               "--data-dir",
                               launch.dataDir,
                               "--resume-at",
                               std::to_string(line),
                               "--clock-shift",
                               std::to_string(launch.clockShift),
                               "--size",
                               launch.size};
    if (!launch.scene.empty())
        a.insert(a.end(), {"--scene", launch.scene});
    if (launch.ownsDataDir)
        a.push_back("--owns-data-dir");
    if (!launch.webHost.empty())
        a.insert(a.end(), {"--web-host", launch.webHost});
    if (!launch.ageSignal.empty())
        a.insert(a.end(), {"--age-signal", launch.ageSignal});
    for (const std::string& location : launch.notInstalled)
        a.insert(a.end(), {"--not-installed", location});
    if (launch.launchedLocation)
        a.push_back("--launched-location");
    if (!launch.arrivingCar.empty())
        a.insert(a.end(), {"--arriving-car", launch.arrivingCar});
    if (launch.fileService > 0)
        a.insert(a.end(), {"--file-service-pid", std::to_string(launch.fileService)});
    if (launch.development)
        a.push_back("--development");
    if (launch.folderPerLocation)
        a.push_back("--folder-per-location");
    if (!launch.identifier.empty())
        a.insert(a.end(), {"--app-id", launch.identifier});
    a.insert(a.end(), {"--things", OneALine(launch.things)});
    if (launch.thingsIfCutShort)
        a.insert(a.end(), {"--things-if-cut-short", OneALine(*launch.thingsIfCutShort)});
    return a;
}

int Play(const std::string& self, const std::string& scriptPath, Launch launch, int resumeAt) {
    std::string text;
    if (!ReadAll(scriptPath, text)) {
        std::cerr << scriptPath << ": cannot be read\n";
        return 2;
    }
    std::vector<std::string> errors;
    std::vector<ScriptLine> lines = ParseScript(text, scriptPath, errors);
    if (!errors.empty()) {
        for (const std::string& e : errors)
            std::cerr << e << '\n';
        return 2;
    }
    TemporaryFolder temporary;
    if (!MakeDataDir(launch, temporary))
        return 2;

    Game game;
    game.launch = launch;
    // Only a script that kills the game needs what each save held; the watch costs the save's frame a walk of the
    // scene.
    if (std::any_of(lines.begin(), lines.end(), [](const ScriptLine& l) { return l.words[0] == "kill"; }))
        WatchSaves(game);
    // The file service the run started ends with the run's last process, before its data folder goes.
    FileServiceGuard service{game.launch};
    LogWatch watch(game);
    // After a restart the script goes on where it was; what it allowed before still holds.
    std::size_t first = 0;
    while (first < lines.size() && lines[first].line < resumeAt) {
        if (lines[first].words[0] == "allow")
            game.allowed.push_back(lines[first].words[1]);
        else if (lines[first].words[0] == "development")
            DevelopmentBuild(game.launch, lines[first]);
        else if (lines[first].words[0] == "introductions")
            game.launch.introductions = true;
        ++first;
    }
    // Allows, `files on`, `during boot`, `development` and `introductions` that open the script hold from the start:
    // the allows may excuse what the start itself logs, the file service is there when the boot first looks for it,
    // the script may act while the boot runs, the game boots as a development build, and the album's introduction
    // is not marked seen.
    auto opening = [](const ScriptLine& l) {
        return l.words[0] == "allow" || l.words[0] == "files" || l.words[0] == "development" ||
               l.words[0] == "introductions" || (l.words[0] == "during" && l.words[1] == "boot");
    };
    for (std::size_t i = first; i < lines.size() && opening(lines[i]); ++i) {
        if (lines[i].words[0] == "allow")
            game.allowed.push_back(lines[i].words[1]);
        else if (lines[i].words[0] == "development")
            DevelopmentBuild(game.launch, lines[i]);
        else if (lines[i].words[0] == "introductions")
            game.launch.introductions = true;
        else if (lines[i].words[0] == "during")
            game.launch.duringBoot = resumeAt == 0;
        else if (std::string why; !StartFileService(game.launch, why)) {
            std::cerr << lines[i].Where() << ": " << why << '\n';
            return 2;
        }
    }

    Input::Attach(game.world);
    if (std::string why; !StartGame(game, why)) {
        std::cerr << why << '\n';
        return 2;
    }
    std::string failure;
    game.restarted = resumeAt > 0;
    bool ok = PlayScript(game, lines, first, failure);
    if (ok && !game.restartAsked)
        failure = FinishRestartCheck(game);
    if (ok && !game.unexpected.empty())
        failure = "an error in the log: " + game.unexpected.front();
    if (failure.empty() && game.restartAsked) {
        // A killed game neither closes nor lets go: the kill kept what its saves were made of.
        if (!game.killed)
            CloseGame(game);
        if (const std::string damage = DamageSaves(game); !damage.empty()) {
            std::cerr << damage << '\n';
            return 1;
        }
        temporary.path.clear(); // the next process takes the folder over, and the file service with it
        service.handedOn = true;
        StartAgain(ResumeArguments(self, scriptPath, game.launch, game.resumeLine), game.killed);
        return 2;
    }
    CloseGame(game);
    if (!failure.empty()) {
        std::cerr << failure << '\n';
        return 1;
    }
    return 0;
}

// Splits the list a restart hands on (one name a line).
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        if (!l.empty())
            out.push_back(l);
    return out;
}

} // namespace
} // namespace Mirrowen::Drive

int main(int argc, char** argv) {
    using namespace Mirrowen;
    CLI::App app{"Plays the game without a window or sound, and checks its content."};
    app.require_subcommand(1);
    // Sounds still start, play and end; nothing opens the sound device (or probes for one where there is none).
    Engine::AudioSystem::UseOutput(Engine::AudioOutput::None);
    // Found as the game finds it, unless named.
    std::string content = Engine::Folders::DefaultContent().string();
    Drive::Launch launch;
    std::string dataDir, things;
    std::optional<std::string> thingsIfCutShort;

    CLI::App* check = app.add_subcommand("check", "Load all content and report every mistake.");
    check->add_option("--content", content, "The content folder");

    // The options of a run of the game, shared by play and mash.
    auto gameOptions = [&](CLI::App* c) {
        c->add_option("--content", content, "The content folder");
        c->add_option("--location", launch.location, "The location the boot opens")->capture_default_str();
        c->add_option("--scene", launch.scene, "A scene file to start from instead of booting");
        c->add_option("--seed", launch.seed, "Seed of the game's randomness");
        c->add_option("--data-dir", dataDir, "The game's data folder (default: a fresh temporary one)");
        c->add_option("--web-host", launch.webHost, "The family's web host (default: none, the run is offline)");
        c->add_option("--size", launch.size, "The screen's size, WIDTHxHEIGHT, as a window of that size")
            ->capture_default_str()
            ->check(CLI::Validator(
                [](std::string& s) {
                    int w = 0, h = 0;
                    char rest = 0;
                    return std::sscanf(s.c_str(), "%dx%d%c", &w, &h, &rest) == 2 && w > 0 && h > 0
                               ? std::string()
                               : "expected WIDTHxHEIGHT, as 720x1280";
                },
                "WIDTHxHEIGHT"));
        c->add_option("--age-signal", launch.ageSignal,
                      "What the age signals answer: a user status, none, error[:CODE], unparsable or json:TEXT");
        c->add_option("--not-installed", launch.notInstalled,
                      "A location the device counts as not installed, though this build holds it (repeatable)")
            ->expected(1);
        // Given by the driver to itself when a restart goes on in a new process.
        c->add_flag("--owns-data-dir", launch.ownsDataDir)->group("");
        c->add_flag("--launched-location", launch.launchedLocation)->group("");
        c->add_option("--arriving-car", launch.arrivingCar)->group("");
        c->add_option("--things", things)->group("");
        c->add_option("--things-if-cut-short", thingsIfCutShort)->group("");
        c->add_option("--clock-shift", launch.clockShift)->group("");
        c->add_option("--file-service-pid", launch.fileService)->group("");
        c->add_flag("--development", launch.development, "Run as a development build, with the diagnostics overlay");
        c->add_flag("--folder-per-location", launch.folderPerLocation,
                    "Keep each location's data in a folder of its own below the data folder, as apps on a phone");
        c->add_option("--app-id", launch.identifier,
                      "The app's identifier in place of the location's own (an edition the overlay tells apart)");
    };

    CLI::App* play = app.add_subcommand("play", "Play a script of touches, waits and expectations.");
    std::string script;
    int resumeAt = 0;
    play->add_option("SCRIPT", script, "The script (.play)")->required();
    gameOptions(play);
    play->add_option("--resume-at", resumeAt)->group("");

    CLI::App* mash = app.add_subcommand("mash", "Play as a toddler would, and fail on what must never happen.");
    Drive::MashOptions mashOptions;
    mash->add_option("--frames", mashOptions.frames, "How many frames to play")->required();
    mash->add_option("--replay", mashOptions.replay, "Where the script that replays the run goes");
    gameOptions(mash);
    mash->add_option("--resume", mashOptions.resume)->group("");
    mash->add_flag("--files", mashOptions.files,
                   "Play on the family's file service of the core app, started for the run (as a script's files on)");
    mash->add_flag(
        "--travel", mashOptions.travel,
        "Also take trips on the travel map, change players, and kill the app in the middle of saves and trips");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }
    Engine::SetConsoleLogLevel(std::getenv("MW_VERBOSE") ? Engine::LogLevel::Debug : Engine::LogLevel::Warning);
    if (*check)
        return Drive::Check(content);
    launch.content = content;
    int width = 0, height = 0;
    std::sscanf(launch.size.c_str(), "%dx%d", &width, &height);
    Engine::Screen::SetSize(width, height);
    Engine::DateTime::SetClockShift(launch.clockShift * Engine::DateTime::TicksPerSecond);
    launch.dataDir = dataDir;
    launch.things = Drive::Lines(things);
    if (thingsIfCutShort)
        launch.thingsIfCutShort = Drive::Lines(*thingsIfCutShort);
    if (*mash)
        return Drive::Mash(argv[0], launch, mashOptions);
    return Drive::Play(argv[0], script, launch, resumeAt);
}
