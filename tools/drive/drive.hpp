// The driver's script commands. Each group of commands lives in a file of its own and adds itself to the table
// with a static CommandGroup, so that a new group touches nothing else.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/world.hpp"
#include "engine/scene/scene_loader.hpp"

namespace Mirrowen::Drive {

// One line of a script, split into words ("quoted words" keep their spaces).
struct ScriptLine {
    std::string file;
    int line = 0;
    std::vector<std::string> words; // the command first
    std::string Where() const { return file + ":" + std::to_string(line); }
};

// The game a script plays, and what it has seen.
struct Game {
    Engine::World world;
    std::filesystem::path content, dataDir;
    std::string location = "house"; // the location the boot opens
    std::uint64_t seed = 0;
    std::unique_ptr<Engine::SceneLoader> loader;
    bool paused = false;
    std::vector<std::string> allowed;    // texts that excuse an error from the log
    std::vector<std::string> unexpected; // errors nothing excused
};

struct Command {
    std::string_view name;
    int minArguments, maxArguments;
    // Checks the arguments before anything runs: empty, or what is wrong. May be null.
    std::string (*check)(const ScriptLine& line);
    // Runs the line: empty, or why the expectation failed.
    std::string (*run)(Game& game, const ScriptLine& line);
};

struct CommandGroup {
    CommandGroup(std::initializer_list<Command> commands);
};

// Loads the boot scene and plays frames until the location's game scene has replaced it; false with the reason when
// the location is missing, the boot scene is faulty or the game scene does not come within a minute of play.
bool Boot(Game& game, std::string& why);

const Command* FindCommand(std::string_view name);
std::vector<std::string_view> CommandNames();

// An object by the unique end of its path ("Fridge/Door"), inactive ones too. Null with a reason otherwise.
Engine::SceneObject* FindByPathEnd(Game& game, std::string_view path, std::string& why);

} // namespace Mirrowen::Drive
