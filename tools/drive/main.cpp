// mirrowen-drive: plays the game without a window, from a script, and checks content.
//
// Exit codes: 0 all well; 1 a failed expectation or an error in the log; 2 a bad script or bad content.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/runtime/game_services.hpp"
#include "core/scenes/build_scenes.hpp"
#include "drive.hpp"
#include "engine/device/files.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/content_checker.hpp"
#include "engine/scene/scene_reader.hpp"
#include "script.hpp"

namespace Mirrowen::Drive {
namespace {

using namespace Engine;

int Check(const std::filesystem::path& content) {
    World world;
    const ContentReport report = CheckContent(content);
    for (const ContentIssue& issue : report.issues)
        std::cout << issue.Text() << '\n';
    for (const std::string& name : report.unusedBehaviours)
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

struct TemporaryFolder {
    std::filesystem::path path;
    ~TemporaryFolder() {
        std::error_code ec;
        if (!path.empty())
            std::filesystem::remove_all(path, ec);
    }
};

} // namespace

bool Boot(Game& game, std::string& why) {
    using namespace Engine;
    Core::BuildScenes::ForLocation(game.location);
    const std::string scene = Core::BuildScenes::LocationScene(game.location);
    if (!game.loader->Exists(scene)) {
        why = "there is no location " + game.location + " (" + scene + ".yaml)";
        return false;
    }
    SceneLoad boot = game.loader->Load("boot");
    for (int frame = 0; frame < 60 * 60; ++frame) {
        game.world.Step();
        if (!boot.Issues().empty()) {
            for (const ContentIssue& issue : boot.Issues())
                why += issue.Text() + '\n';
            return false;
        }
        if (Scene* loaded = game.world.FindScene(scene); loaded && !game.world.FindScene("boot"))
            return true;
    }
    why = "the boot did not reach " + scene;
    return false;
}

namespace {

int Play(const std::string& scriptPath, const std::filesystem::path& content, std::string sceneFile, std::uint64_t seed,
         std::string dataDir, const std::string& location) {
    std::string text;
    if (!ReadAll(scriptPath, text)) {
        std::cerr << scriptPath << ": cannot be read\n";
        return 2;
    }
    std::vector<std::string> errors;
    const std::vector<ScriptLine> lines = ParseScript(text, scriptPath, errors);
    if (!errors.empty()) {
        for (const std::string& e : errors)
            std::cerr << e << '\n';
        return 2;
    }

    TemporaryFolder temporary;
    if (dataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "mirrowen-data-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::cerr << "cannot make a temporary data folder\n";
            return 2;
        }
        temporary.path = dataDir = pattern;
    }

    Game game;
    game.content = content;
    game.dataDir = dataDir;
    game.seed = seed;
    game.location = location;
    const int listener = AddLogListener([&](const LogEntry& e) {
        if (e.level != LogLevel::Error)
            return;
        const std::string entry(e.text);
        for (const std::string& a : game.allowed)
            if (entry.find(a) != std::string::npos)
                return;
        game.unexpected.push_back(entry);
    });
    struct Unlisten {
        int token;
        ~Unlisten() { RemoveLogListener(token); }
    } unlisten{listener};

    Input::Attach(game.world);
    Folders::SetDataFolder(dataDir);
    Folders::SetShippedAssets(content);
    game.loader = std::make_unique<SceneLoader>(game.world, content);
    Core::GameServices::reloadScene = [&game](const std::string& scene) { game.loader->Load(scene); };
    struct Forget {
        ~Forget() { Core::GameServices::reloadScene = nullptr; }
    } forget;
    Core::BuildScenes::ForLocation(location);
    if (sceneFile.empty() && std::filesystem::exists(content / "boot.yaml")) {
        std::string why;
        if (!Boot(game, why)) {
            std::cerr << why << '\n';
            return 2;
        }
    } else if (!sceneFile.empty()) {
        std::string sceneText;
        if (!ReadAll(sceneFile, sceneText)) {
            std::cerr << sceneFile << ": cannot be read\n";
            return 2;
        }
        SceneLoad boot =
            game.loader->LoadText(std::filesystem::path(sceneFile).filename().string(), sceneText, LoadMode::Single);
        game.world.Step();
        if (!boot.Issues().empty()) {
            for (const ContentIssue& issue : boot.Issues())
                std::cerr << issue.Text() << '\n';
            return 2;
        }
    }

    std::string failure;
    const bool ok = PlayScript(game, lines, failure);
    if (ok && !game.unexpected.empty())
        failure = "an error in the log: " + game.unexpected.front();
    for (Scene* s : game.world.Scenes())
        game.world.UnloadScene(*s);
    Assets::UnloadAll();
    if (!failure.empty()) {
        std::cerr << failure << '\n';
        return 1;
    }
    return 0;
}

} // namespace
} // namespace Mirrowen::Drive

int main(int argc, char** argv) {
    using namespace Mirrowen;
    CLI::App app{"Plays the game without a window, and checks its content."};
    app.require_subcommand(1);
    std::string content = "content";

    CLI::App* check = app.add_subcommand("check", "Load all content and report every mistake.");
    check->add_option("--content", content, "The content folder");

    CLI::App* play = app.add_subcommand("play", "Play a script of touches, waits and expectations.");
    std::string script, scene, dataDir, location = "house";
    std::uint64_t seed = 1;
    play->add_option("SCRIPT", script, "The script (.play)")->required();
    play->add_option("--content", content, "The content folder");
    play->add_option("--location", location, "The location the boot opens")->capture_default_str();
    play->add_option("--scene", scene, "A scene file to start from instead of booting (the script starts at once)");
    play->add_option("--seed", seed, "Seed of the game's randomness");
    play->add_option("--data-dir", dataDir, "The game's data folder (default: a fresh temporary one)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }
    Engine::SetConsoleLogLevel(std::getenv("MW_VERBOSE") ? Engine::LogLevel::Debug : Engine::LogLevel::Warning);
    if (*check)
        return Drive::Check(content);
    return Drive::Play(script, content, scene, seed, dataDir, location);
}
