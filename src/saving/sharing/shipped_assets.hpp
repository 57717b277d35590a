// The pictures, sounds and templates this build ships, as the asset container of the sharing service: every picture and
// template loaded by name gets an asset hash made from that name, so a saved room refers to them by a number that
// means the same asset at the next start, and a restored room shows its pictures and can make its copies again.
#pragma once

#include <cstdint>
#include <string_view>

#include "serialization/assets/resources_container.hpp"

namespace Mirrowen::Core {

// The hash of an asset's name: FNV-1a over "sprite:" and the name, never 0.
std::int32_t ShippedAssetHash(std::string_view name);
// A container of every picture, sound and template loaded so far; made again at each call, valid until the next.
const TaggedSerialization::ResourcesContainer* ShippedAssets();

} // namespace Mirrowen::Core
