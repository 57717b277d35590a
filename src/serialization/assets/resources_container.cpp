/*
 * Fills the list of assets and hashes, comparing each new hash with the ones already taken.
 */
#include "serialization/assets/resources_container.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace Mirrowen::TaggedSerialization {

void ResourcesContainer::Add(Engine::Object& asset, std::int32_t hash) {
    if (hash == 0)
        throw std::invalid_argument(fmt::format("Asset '{}' has the hash 0", asset.Name()));
    for (const ContainerEntry& entry : entries_) {
        if (entry.Hash != hash)
            continue;
        // An entry whose reference has become empty keeps its hash: the comparison fails, and the
        // new asset is refused with an empty name in the message.
        if (entry.Asset.Get() == &asset)
            return;
        throw std::invalid_argument(fmt::format("Assets '{}' and '{}' share the hash {}",
                                                entry.Asset ? entry.Asset->Name() : "", asset.Name(), hash));
    }
    entries_.push_back({Engine::Ref<Engine::Object>(&asset), hash});
}

} // namespace Mirrowen::TaggedSerialization
