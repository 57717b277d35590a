// Time: waiting, and the game going to the background and back.
#include <charconv>
#include <cmath>
#include <cstdint>

#include "drive.hpp"
#include "engine/device/date_time.hpp"
#include "engine/math/random.hpp"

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
        StepPaced(game);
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

// A move of the wall clock: a sign, a whole number and a unit, "+1d", "-3h", "+30m", "+10s". Zero when it is none.
std::int64_t ClockStep(const std::string& word) {
    if (word.size() < 3 || (word[0] != '+' && word[0] != '-'))
        return 0;
    std::int64_t n = 0;
    const char* last = word.data() + word.size() - 1;
    auto [end, ec] = std::from_chars(word.data() + 1, last, n);
    if (ec != std::errc() || end != last || n <= 0 || n > 100'000)
        return 0;
    const std::int64_t unit = *last == 'd' ? 86'400 : *last == 'h' ? 3600 : *last == 'm' ? 60 : *last == 's' ? 1 : 0;
    return (word[0] == '-' ? -n : n) * unit;
}

std::string CheckClock(const ScriptLine& line) {
    return ClockStep(line.words[1]) ? "" : "clock takes a move such as +1d, -3h, +30m or +10s, not " + line.words[1];
}

// The device's clock moves, as a player who sets it does; the game's own time goes on as before. A restart keeps it.
std::string Clock(Game& game, const ScriptLine& line) {
    game.launch.clockShift += ClockStep(line.words[1]);
    Engine::DateTime::SetClockShift(game.launch.clockShift * Engine::DateTime::TicksPerSecond);
    return {};
}

bool SeedWord(const std::string& word, std::uint64_t& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

std::string CheckSeed(const ScriptLine& line) {
    std::uint64_t seed = 0;
    return SeedWord(line.words[1], seed) ? "" : "seed takes a whole number, not " + line.words[1];
}

// The game's randomness starts again from a seed, so that what a script draws next (a wheel's pocket, a heart's
// place) no longer hangs on every draw made before it.
std::string Seed(Game&, const ScriptLine& line) {
    std::uint64_t seed = 0;
    SeedWord(line.words[1], seed);
    Engine::GameRandom().SetSeed(seed);
    return {};
}

const CommandGroup timeCommands{
    {"wait", 1, 1, &CheckWait, &Wait},    {"pause", 0, 0, nullptr, &Pause},  {"resume", 0, 0, nullptr, &Resume},
    {"clock", 1, 1, &CheckClock, &Clock}, {"seed", 1, 1, &CheckSeed, &Seed},
};

} // namespace
} // namespace Mirrowen::Drive
