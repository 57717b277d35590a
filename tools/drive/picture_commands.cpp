// Pictures: what the game shows, drawn without a window.
#include "drive.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/screen.hpp"

namespace Mirrowen::Drive {
namespace {

// Runs while the script is parsed, after the argument count is checked, so words[1] exists. The
// ending is case-sensitive: `a.PNG` is refused.
std::string CheckShot(const ScriptLine& line) {
    return line.words[1].ends_with(".png") ? "" : "shot writes a .png file, not " + line.words[1];
}

std::string Shot(Game& game, const ScriptLine& line) {
    return Engine::TakeShot(game.world, line.words[1], Engine::Screen::Width(), Engine::Screen::Height())
               ? ""
               : "no picture: see the log";
}

// Constructing the group registers `shot`, with one argument as both its minimum and maximum.
const CommandGroup pictureCommands{
    {"shot", 1, 1, &CheckShot, &Shot},
};

} // namespace
} // namespace Mirrowen::Drive
