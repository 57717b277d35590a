// The prime table sizes that the hashed containers grow by.
#pragma once

#include <array>
#include <cstdint>

namespace Mirrowen::SerializerContainers {

struct PrimeHelpers {
    static constexpr std::int32_t MaxPrimeArrayLength = 2146435069;
    static const std::array<std::int32_t, 72> Primes;

    // 1 counts as prime; an even number only if it is 2.
    static bool IsPrime(std::int32_t candidate);
    // The first table prime of at least min; beyond the table the first odd prime from min upward.
    static std::int32_t GetPrime(std::int32_t min);
    // The first prime of at least twice the old size, capped at MaxPrimeArrayLength.
    static std::int32_t ExpandPrime(std::int32_t oldSize);
};

} // namespace Mirrowen::SerializerContainers
