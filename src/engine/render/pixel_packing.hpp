// A compact copy of a texture's pixels: lossless, a few per cent of their size for drawn art (flat fills, clear
// margins), and quick to unpack at the upload that first shows it. It lets a picture keep its pixels without holding
// four bytes a pixel for every picture of the house at once.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/vec.hpp"

namespace Mirrowen::Engine {

// Safe on any thread: they touch nothing but their arguments.
std::vector<std::uint8_t> PackPixels(std::span<const Color32> pixels);
// Fills `out`, which must be as large as what was packed; false when the bytes are damaged or of another size.
bool UnpackPixels(std::span<const std::uint8_t> packed, std::span<Color32> out);

} // namespace Mirrowen::Engine
