// The app's list of shipped assets that other apps of the family may meet in shared files, each with its asset
// hash: a non-zero int32 that names the same asset in every app. Two different assets can never share a hash, or
// one would silently stand for the other at the next run, so Add refuses both a zero and a taken hash.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/object/object.hpp"

namespace Mirrowen::TaggedSerialization {

struct ContainerEntry {
    Engine::Ref<Engine::Object> Asset;
    std::int32_t Hash = 0;
};

class ResourcesContainer {
public:
    // Throws std::invalid_argument for hash 0 or a hash that names another asset; the same asset under its own
    // hash again is ignored.
    void Add(Engine::Object& asset, std::int32_t hash);
    const std::vector<ContainerEntry>& Entries() const { return entries_; }

private:
    std::vector<ContainerEntry> entries_;
};

} // namespace Mirrowen::TaggedSerialization
