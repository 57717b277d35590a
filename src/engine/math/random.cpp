#include "engine/math/random.hpp"

#include <cmath>
#include <deque>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/math/scripted_draws.hpp"
#include "engine/object/world.hpp"

namespace Mirrowen::Engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

// The generator whose next draws a test has scripted, and its queue. Only the world's generator is ever scripted,
// from the main thread, and the pointer is cleared with the world; a draw of any other generator costs one
// comparison, and a worker's draws never see the script.
thread_local const Random* scriptedGenerator = nullptr;
thread_local std::deque<double>* scriptedValues = nullptr;

struct WorldRandom {
    explicit WorldRandom(World&) {}
    ~WorldRandom() {
        if (scriptedGenerator == &random)
            scriptedGenerator = nullptr, scriptedValues = nullptr;
    }
    Random random;
    std::deque<double> scripted;
};

WorldRandom& TheWorlds() {
    return World::Current().Service<WorldRandom>();
}

// The next scripted value for a draw of this generator, if any.
bool Scripted(const Random* generator, double& value) {
    if (generator != scriptedGenerator || scriptedValues->empty())
        return false;
    value = scriptedValues->front();
    scriptedValues->pop_front();
    return true;
}

[[noreturn]] void DoesNotFit(double value, const std::string& range) {
    throw std::logic_error(fmt::format("a scripted draw of {} does not fit the draw's range {}", value, range));
}

// A scripted whole number in [low, high).
std::int64_t Whole(double value, std::int64_t low, std::int64_t high, const std::string& range) {
    if (value != std::floor(value) || value < static_cast<double>(low) || value >= static_cast<double>(high))
        DoesNotFit(value, range);
    return static_cast<std::int64_t>(value);
}
} // namespace

void ScriptDraws(std::initializer_list<double> values) {
    WorldRandom& world = TheWorlds();
    world.scripted.insert(world.scripted.end(), values.begin(), values.end());
    scriptedGenerator = &world.random;
    scriptedValues = &world.scripted;
}

std::size_t ScriptedDrawsLeft() {
    return TheWorlds().scripted.size();
}

void Random::SetSeed(std::uint64_t seed) {
    for (int i = 0; i < 4; i += 2) {
        const std::uint64_t v = SplitMix(seed);
        s_[i] = static_cast<std::uint32_t>(v);
        s_[i + 1] = static_cast<std::uint32_t>(v >> 32);
    }
}

// xoshiro128**: small, fast and the same on every platform.
std::uint32_t Random::Next() {
    if (double v; Scripted(this, v))
        return static_cast<std::uint32_t>(Whole(v, 0, std::int64_t{1} << 32, "[0, 4294967296)"));
    const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    if (double v; Scripted(this, v)) {
        if (span == 0)
            return static_cast<int>(Whole(v, min, std::int64_t{min} + 1, fmt::format("[{}]", min)));
        if (span > 0)
            return static_cast<int>(Whole(v, min, max, fmt::format("[{}, {})", min, max)));
        return static_cast<int>(
            Whole(v, std::int64_t{max} + 1, std::int64_t{min} + 1, fmt::format("({}, {}]", max, min)));
    }
    if (span == 0)
        return min;
    const std::uint64_t r = Next();
    if (span > 0)
        return static_cast<int>(min + static_cast<std::int64_t>((r * static_cast<std::uint64_t>(span)) >> 32));
    return static_cast<int>(min - static_cast<std::int64_t>((r * static_cast<std::uint64_t>(-span)) >> 32));
}

float Random::Value() {
    return Range(0.f, 1.f);
}

float Random::Range(float min, float max) {
    if (double v; Scripted(this, v)) {
        const float f = static_cast<float>(v);
        if (!(f >= std::fmin(min, max) && f <= std::fmax(min, max)))
            DoesNotFit(v, fmt::format("[{}, {}]", min, max));
        return f;
    }
    const float t = static_cast<float>(Next() >> 8) / 16777215.f;
    return t >= 1.f ? max : min + (max - min) * t;
}

int Random::OtherThan(int last, int count) {
    if (count <= 1) {
        // Nothing else to draw: the only index, whatever `last` is (a scripted draw is still taken).
        if (double v; Scripted(this, v))
            Whole(v, 0, 1, "[0, 1)");
        return 0;
    }
    // Drawn again and again until it differs; a scripted draw equal to `last` is one of those draws.
    for (;;)
        if (const int n = Range(0, count); n != last)
            return n;
}

Random& GameRandom() {
    return TheWorlds().random;
}

} // namespace Mirrowen::Engine
