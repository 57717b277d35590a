// Counts heap allocations, operator new and malloc alike, so that a benchmark can show that a steady frame makes none.
#pragma once

#include <cstdint>

namespace Mirrowen::Bench {

// Allocations made by this process so far.
std::uint64_t Allocations();

} // namespace Mirrowen::Bench
