// A readable listing of a stored object tree, for looking into save files by hand: its root ids, then one line per
// entry with its id, its type (by the registry's hash, or the hash when no type has it) and its body size.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Mirrowen::TaggedSerialization {

// Damaged bytes raise DamagedDataError.
std::string DumpTree(std::span<const std::uint8_t> bytes);

} // namespace Mirrowen::TaggedSerialization
