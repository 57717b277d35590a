// Reading one object tree against the shared asset database, as a tool or a load does: the database's lock is taken
// and its changes read, the bindings of objects that are gone are dropped, and small sprites rebuilt from stored
// pixels are packed into 1024 x 1024 atlases. The lock and the atlas builder are released on every way out, a
// damaged tree or a storage error included, so a failed read never blocks the next one.
#pragma once

#include <chrono>
#include <span>
#include <vector>

#include "serialization/assets/runtime_asset_database.hpp"
#include "serialization/trees/object_trees.hpp"

namespace Mirrowen::TaggedSerialization {

// The roots as new objects under `parent` (none: the active scene's root). False from the lock (held elsewhere for
// longer than `wait`) raises a StorageError; damage raises DamagedDataError, leaving nothing of the tree behind.
std::vector<Engine::SceneObject*> ReadTreeWithSharedAssets(ObjectTrees& trees, std::span<const std::uint8_t> bytes,
                                                           RuntimeAssetDatabase& database,
                                                           Engine::Transform* parent = nullptr,
                                                           std::chrono::milliseconds wait = std::chrono::seconds(2));

} // namespace Mirrowen::TaggedSerialization
