/*
 * Wraps one tree read in the database lock and a temporary sprite atlas builder, installed through
 * the shared SpriteProvider::Builder slot.
 */
#include "serialization/assets/shared_asset_read.hpp"

#include "serialization/assets/asset_providers.hpp"
#include "storage/storage_error.hpp"

namespace Mirrowen::TaggedSerialization {

std::vector<Engine::SceneObject*> ReadTreeWithSharedAssets(ObjectTrees& trees, std::span<const std::uint8_t> bytes,
                                                           RuntimeAssetDatabase& database, Engine::Transform* parent,
                                                           std::chrono::milliseconds wait) {
    if (!database.LockDatabaseFile(wait))
        throw FileInterface::StorageError("The shared asset database stayed locked by another app");
    AtlassBuilder builder(1024, 1024);
    AtlassBuilder* const before = SpriteProvider::Builder();
    // Declared after the builder, so it is destroyed first: the slot gets its previous value back
    // before the builder it pointed to goes away.
    struct Release {
        RuntimeAssetDatabase& database;
        AtlassBuilder* before;
        ~Release() {
            SpriteProvider::Builder() = before;
            database.UnlockDatabaseFile();
        }
    } release{database, before};
    database.LoadChanges();
    database.CleanCacheData();
    SpriteProvider::Builder() = &builder;
    std::vector<Engine::SceneObject*> roots = trees.Read(bytes, parent, &database);
    // Runs after a successful read and still under the lock; if Read throws, the atlases are
    // dropped without being applied.
    builder.Complete();
    return roots;
}

} // namespace Mirrowen::TaggedSerialization
