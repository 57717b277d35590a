#include "engine/math/random.hpp"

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
struct WorldRandom {
    explicit WorldRandom(World&) {}
    Random random;
};
} // namespace

void Random::SetSeed(std::uint64_t seed) {
    for (int i = 0; i < 4; i += 2) {
        const std::uint64_t v = SplitMix(seed);
        s_[i] = static_cast<std::uint32_t>(v);
        s_[i + 1] = static_cast<std::uint32_t>(v >> 32);
    }
}

// xoshiro128**: small, fast and the same on every platform.
std::uint32_t Random::Next() {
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
    if (span == 0)
        return min;
    const std::uint64_t r = Next();
    if (span > 0)
        return static_cast<int>(min + static_cast<std::int64_t>((r * static_cast<std::uint64_t>(span)) >> 32));
    return static_cast<int>(min - static_cast<std::int64_t>((r * static_cast<std::uint64_t>(-span)) >> 32));
}

float Random::Value() {
    return static_cast<float>(Next() >> 8) / 16777215.f;
}

float Random::Range(float min, float max) {
    const float t = Value();
    return t >= 1.f ? max : min + (max - min) * t;
}

int Random::OtherThan(int last, int count) {
    if (count <= 1)
        return 0;
    if (last < 0 || last >= count)
        return Range(0, count);
    const int r = Range(0, count - 1);
    return r >= last ? r + 1 : r;
}

Random& GameRandom() {
    return World::Current().Service<WorldRandom>().random;
}

} // namespace Mirrowen::Engine
