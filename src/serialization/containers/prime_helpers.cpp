/*
 * Chooses prime lengths for hash tables, from an ascending list first and by trial division past
 * its last entry. Growth doubles the old length, caps it, and then goes through the same choice.
 */
#include "serialization/containers/prime_helpers.hpp"

#include <cmath>
#include <limits>

namespace Mirrowen::SerializerContainers {

const std::array<std::int32_t, 72> PrimeHelpers::Primes = {
    3,      7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,    163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,   1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,  14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631, 130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897, 1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

bool PrimeHelpers::IsPrime(std::int32_t candidate) {
    if ((candidate & 1) == 0)
        return candidate == 2;
    // A composite has a divisor no greater than its square root: 25 gives limit 5 and is rejected
    // by 5.
    const auto limit = static_cast<std::int64_t>(std::sqrt(static_cast<double>(candidate)));
    for (std::int64_t divisor = 3; divisor <= limit; divisor += 2)
        if (candidate % divisor == 0)
            return false;
    return true;
}

std::int32_t PrimeHelpers::GetPrime(std::int32_t min) {
    // The list ascends, so the first hit is the smallest; a min of 0 gives 3.
    for (const std::int32_t prime : Primes)
        if (prime >= min)
            return prime;
    // Setting the low bit starts on an odd number, and steps of 2 then skip the even ones.
    for (std::int64_t i = min | 1; i < std::numeric_limits<std::int32_t>::max(); i += 2)
        if (IsPrime(static_cast<std::int32_t>(i)))
            return static_cast<std::int32_t>(i);
    return min;
}

std::int32_t PrimeHelpers::ExpandPrime(std::int32_t oldSize) {
    // Unsigned doubling cannot wrap for a non-negative int32, so the cap is compared with the true
    // product. An old size of 89 gives 178, then the prime 197.
    const auto doubled = static_cast<std::uint32_t>(oldSize) * 2u;
    if (doubled > static_cast<std::uint32_t>(MaxPrimeArrayLength))
        return MaxPrimeArrayLength;
    return GetPrime(static_cast<std::int32_t>(doubled));
}

} // namespace Mirrowen::SerializerContainers
