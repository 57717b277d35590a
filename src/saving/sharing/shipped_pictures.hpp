// The pictures this build ships, as the asset container of the sharing service: every picture loaded by name gets an
// asset hash made from that name, so a saved room refers to its pictures by a number that means the same picture at
// the next start, and a restored room shows them again.
#pragma once

#include <cstdint>
#include <string_view>

#include "serialization/assets/resources_container.hpp"

namespace Mirrowen::Core {

// The hash of a picture's name: FNV-1a over "sprite:" and the name, never 0.
std::int32_t ShippedPictureHash(std::string_view name);
// A container of every picture loaded so far; made again at each call, valid until the next.
const TaggedSerialization::ResourcesContainer* ShippedPictures();

} // namespace Mirrowen::Core
