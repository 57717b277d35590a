// The game closed and started again: the rest of the script plays in a new process on the same data, and every
// carried thing must come back, none lost and none doubled. A saved file may be damaged in between.
#include <filesystem>

#include "drive.hpp"

namespace Mirrowen::Drive {
namespace {

std::string Restart(Game& game, const ScriptLine&) {
    game.restartAsked = true;
    game.launch.arrivingCar.clear(); // the child opens the game again: no launch sends a car

    return {};
}

// A saved file, named below the data folder, that the next restart cuts short once the game has closed and saved:
// what the game must recover from when it starts again.
std::string CheckDamage(const ScriptLine& line) {
    const std::filesystem::path path(line.words[1]);
    bool inside = path.is_relative() && !path.empty();
    for (const auto& part : path)
        inside = inside && part != ".." && part != ".";
    return inside ? std::string() : "damage takes a saved file below the data folder, not " + line.words[1];
}

std::string Damage(Game& game, const ScriptLine& line) {
    game.damageAtRestart.push_back(line.words[1]);
    return {};
}

std::string CheckDuring(const ScriptLine& line) {
    return line.words[1] == "boot" ? std::string() : "during takes boot, not " + line.words[1];
}

// Taken before the game starts, among the script's opening lines; anywhere else it would come too late.
std::string During(Game& game, const ScriptLine&) {
    return game.launch.duringBoot ? std::string() : "during boot must open the script, before any other command";
}

// Taken before the game starts, among the script's opening lines, as `during boot` is.
std::string Development(Game& game, const ScriptLine&) {
    return game.launch.development ? std::string() : "development must open the script, before any other command";
}

// Taken before the game starts, among the script's opening lines, as `development` is.
std::string Introductions(Game& game, const ScriptLine&) {
    return game.launch.introductions ? std::string() : "introductions must open the script, before any other command";
}

const CommandGroup sessionCommands{
    {"restart", 0, 0, nullptr, &Restart},         {"introductions", 0, 0, nullptr, &Introductions},
    {"damage", 1, 1, &CheckDamage, &Damage},      {"during", 1, 1, &CheckDuring, &During},
    {"development", 0, 1, nullptr, &Development},
};

} // namespace

void DevelopmentBuild(Launch& launch, const ScriptLine& line) {
    launch.development = true;
    if (line.words.size() > 1)
        launch.identifier = line.words[1];
}
} // namespace Mirrowen::Drive
