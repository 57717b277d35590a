// What the object trees need of the runtime asset database: objects outside a saved hierarchy are stored as the
// runtime id of a local asset (the 1-based index of its entry; 0 is none).
#pragma once

#include <cstdint>

#include "engine/object/object.hpp"

namespace Mirrowen::TaggedSerialization {

class IAssetDatabase {
public:
    virtual ~IAssetDatabase() = default;
    // The runtime id of a loaded object by its instance id; 0 when it has none.
    virtual std::int32_t GetUniqueIdForAsset(Engine::ObjectId instanceId) const = 0;
    // The local asset with a runtime id; none for 0 or an unknown id.
    virtual Engine::Object* GetLocalAsset(std::int32_t runtimeId) const = 0;
    // Records that the object with this instance id now stands for a runtime id; ignored when the id names no entry.
    virtual void SetInstanceId(std::int32_t runtimeId, Engine::ObjectId instanceId) = 0;

    // The object last produced or bound for a runtime id, while it lives; none otherwise.
    virtual Engine::Object* GetCachedObject(std::int32_t) { return nullptr; }
    // The copy decoded from the stored content of an entry, made once and then reused; none for an entry without
    // content, or in a database that stores none.
    virtual Engine::Object* GetCachedDiskAsset(std::int32_t) { return nullptr; }
    // A fresh decoded copy each call, recorded nowhere; the caller owns it.
    virtual Engine::Object* ReadDiskAsset(std::int32_t) { return nullptr; }
    // Gives a picture made while playing (a photo) an entry, its texture one with its pixels, so that a save can
    // refer to it and a later start rebuild it; its runtime id, 0 when it cannot be stored.
    virtual std::int32_t StoreMadeSprite(Engine::Object&) { return 0; }
};

} // namespace Mirrowen::TaggedSerialization
