// The family's file service for a run: `files on` starts the core app's service over a folder of the run's own
// (shared/ in the data folder), found only through the run's runtime folder, so the locations a script plays hand
// things over as the family's apps do on a phone. It runs until the last process of the run ends.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive.hpp"

extern char** environ;

namespace Mirrowen::Drive {
namespace {

// The core app's package, as the content names it for the game.
std::string CorePackage(const std::filesystem::path& content) {
    std::ifstream in(content / "managers" / "core_app.yaml");
    std::stringstream text;
    text << in.rdbuf();
    std::smatch found;
    const std::string s = text.str();
    if (std::regex_search(s, found, std::regex(R"(_value:\s*([a-z0-9_.]+))")))
        return found[1];
    return {};
}

std::string FilesOn(Game& game, const ScriptLine&) {
    std::string why;
    return StartFileService(game.launch, why) ? std::string() : why;
}

std::string CheckFiles(const ScriptLine& line) {
    return line.words[1] == "on" ? std::string() : "files takes on, not " + line.words[1];
}

const CommandGroup fileServiceCommands{
    {"files", 1, 1, &CheckFiles, &FilesOn},
};

} // namespace

void UseRunFolder(const Launch& launch) {
    if (!launch.ownsDataDir)
        return;
    // A run on a fresh folder stays on it: a family file service that the user runs is never found from here.
    const std::filesystem::path run = std::filesystem::path(launch.dataDir) / "run";
    std::error_code ignored;
    std::filesystem::create_directories(run, ignored);
    std::filesystem::permissions(run, std::filesystem::perms::owner_all, ignored);
    ::setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
}

bool StartFileService(Launch& launch, std::string& why) {
    if (launch.fileService > 0)
        return true;
    if (!launch.ownsDataDir) {
        why = "files on takes a run on a fresh data folder: with --data-dir the service would be the user's";
        return false;
    }
    const std::string package = CorePackage(launch.content);
    if (package.empty()) {
        why = "files on: the content names no core app (managers/core_app.yaml)";
        return false;
    }
    UseRunFolder(launch);
    const std::filesystem::path data(launch.dataDir);
    const std::filesystem::path root = data / "shared";
    std::error_code error;
    std::filesystem::create_directories(root, error);
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "mirrowen-files";
    const std::string log = (data / "files.log").string();
    std::vector<std::string> words{program.string(), "--package", package, "--root", root.string()};
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        why = "files on: " + program.string() + " cannot be started";
        return false;
    }
    launch.fileService = pid;
    const std::filesystem::path socket = data / "run" / "mirrowen-files" / (package + ".sock");
    for (int i = 0; i < 100; ++i) {
        if (std::filesystem::exists(socket, error))
            return true;
        if (::waitpid(pid, nullptr, WNOHANG) == pid) {
            launch.fileService = 0;
            why = "files on: the file service ended at once (see files.log in the data folder)";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    StopFileService(launch);
    why = "files on: the file service did not open its socket within 5 s";
    return false;
}

void StopFileService(Launch& launch) {
    if (launch.fileService <= 0)
        return;
    ::kill(launch.fileService, SIGTERM);
    ::waitpid(launch.fileService, nullptr, 0);
    launch.fileService = 0;
}

} // namespace Mirrowen::Drive
