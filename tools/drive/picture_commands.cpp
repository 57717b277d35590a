// Pictures: what the game shows, drawn without a window.
#include "drive.hpp"
#include "engine/render/graphics.hpp"

namespace Mirrowen::Drive {
namespace {

constexpr int ShotWidth = 1280, ShotHeight = 720;

std::string CheckShot(const ScriptLine& line) {
    return line.words[1].ends_with(".png") ? "" : "shot writes a .png file, not " + line.words[1];
}

std::string Shot(Game& game, const ScriptLine& line) {
    return Engine::TakeShot(game.world, line.words[1], ShotWidth, ShotHeight) ? "" : "no picture: see the log";
}

const CommandGroup pictureCommands{
    {"shot", 1, 1, &CheckShot, &Shot},
};

} // namespace
} // namespace Mirrowen::Drive
