// Seedable randomness. The game draws from the world's generator (GameRandom), so one seed gives one game; other
// generators are for code that must not disturb that sequence.
#pragma once

#include <cstdint>

namespace Mirrowen::Engine {

class World;

class Random {
public:
    explicit Random(std::uint64_t seed = 0x6d6972726f77656eull) { SetSeed(seed); }
    void SetSeed(std::uint64_t seed);

    // An integer in [min, max): the top is excluded. With max below min: in (max, min]. Equal bounds give min.
    int Range(int min, int max);
    // A float in [min, max]: the top is included.
    float Range(float min, float max);
    // A float in [0, 1], both ends included.
    float Value();
    // A draw of [0, count) that differs from `last` whenever count > 1, drawn again until it does; 0 when count <= 1.
    int OtherThan(int last, int count);
    std::uint32_t Next();

private:
    std::uint32_t s_[4] = {};
};

// The world's generator; a new world starts from the same default seed.
Random& GameRandom();

} // namespace Mirrowen::Engine
