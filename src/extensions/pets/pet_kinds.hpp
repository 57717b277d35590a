// The kinds of pet. Their names are also the shelf groups of the pets; the numbers are stored in saves and in the
// pet pose table.
#pragma once

#include <cstdint>

namespace Mirrowen::Extensions {

enum class PetBodyType : std::int32_t { Dog = 0, Cat = 1, Hamster = 2, Bird = 3, Lizard = 4, Sloth = 5, Bunny = 6 };

} // namespace Mirrowen::Extensions
