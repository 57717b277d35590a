// Time: waiting, and the game going to the background and back.
#include <charconv>
#include <cmath>

#include "drive.hpp"

namespace Mirrowen::Drive {
namespace {

bool Seconds(const std::string& word, float& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && out >= 0 && std::isfinite(out);
}

std::string CheckWait(const ScriptLine& line) {
    float s = 0;
    return Seconds(line.words[1], s) ? "" : "wait takes seconds, not " + line.words[1];
}

// Whole frames until the time has passed; a paused game lets the time go by without frames.
std::string Wait(Game& game, const ScriptLine& line) {
    float s = 0;
    Seconds(line.words[1], s);
    if (game.paused)
        return {};
    const int frames = static_cast<int>(std::ceil(s / game.world.GetClock().frameDelta - 1e-4));
    for (int i = 0; i < frames && game.unexpected.empty(); ++i)
        game.world.Step();
    return {};
}

std::string Pause(Game& game, const ScriptLine&) {
    game.paused = true;
    game.world.SetPaused(true);
    return {};
}

std::string Resume(Game& game, const ScriptLine&) {
    game.paused = false;
    game.world.SetPaused(false);
    return {};
}

const CommandGroup timeCommands{
    {"wait", 1, 1, &CheckWait, &Wait},
    {"pause", 0, 0, nullptr, &Pause},
    {"resume", 0, 0, nullptr, &Resume},
};

} // namespace
} // namespace Mirrowen::Drive
