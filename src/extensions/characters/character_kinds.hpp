// What kind of figure a character is, and how it holds itself. The numbers are stored in saves and pose tables.
#pragma once

#include <cstdint>

namespace Mirrowen::Extensions {

enum class CharState : std::int32_t { Standing = 0, Sitting = 1, Sleeping = 2, None = 3 };
enum class CharacterBodyType : std::int32_t { Adult = 0, Teenager = 1, Child = 2, Baby = 3 };
enum class CharacterGender : std::int32_t { Male = 0, Female = 1 };

} // namespace Mirrowen::Extensions
