// The pictures, sounds and templates this build ships, as the asset container of the sharing service: every picture and
// template loaded by name gets an asset hash made from that name, so a saved room refers to them by a number that
// means the same asset at the next start, and a restored room shows its pictures and can make its copies again.
#pragma once

#include <cstdint>
#include <string_view>

#include "serialization/assets/resources_container.hpp"

namespace Mirrowen::Engine {
class Object;
}

namespace Mirrowen::Core {

// The hash of an asset's name: FNV-1a over "sprite:" and the name, never 0.
std::int32_t ShippedAssetHash(std::string_view name);
// A container of every picture, sound and template loaded so far; made again at each call, valid until the next.
const TaggedSerialization::ResourcesContainer* ShippedAssets();
// The picture of the shipped content (an SVG under art/) whose name has the hash, loaded now; none when there is
// none. Another app's saved object may show a picture that this app ships but never loaded (a doll's uniform).
Engine::Object* ShippedPictureOfHash(std::int32_t hash);

} // namespace Mirrowen::Core
