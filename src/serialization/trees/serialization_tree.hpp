// Object trees: the saved form of a set of root scene objects with everything below them and every engine object
// they reach through fields, as one self-contained block.
//
//   root count   varint
//   root ids     int32 each, the roots' instance ids in the order given
//   block size   int32, the bytes of all entries (-1 reads as an empty block)
//   entries      int32 instance id, int32 type hash, int32 body size, the body
//
// Entries come in queue order: for each root its scene object, its transform, each child's subtree depth first,
// then its other components; after all roots, the objects reached only through fields, in order of first
// reference. References inside bodies are the instance ids as written; a reader gives every object a new id.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "serialization/containers/int_dictionary.hpp"
#include "serialization/trees/object_ref_provider.hpp"
#include "serialization/trees/serialization_datas.hpp"

namespace Mirrowen::TaggedSerialization {

class SerializationTree {
public:
    explicit SerializationTree(SerializationDatas& datas) : datas_(datas) {}
    // Writes one tree. An error inside a body goes to the caller after the cache is emptied; the output then holds
    // an unfinished tree to be discarded.
    void WriteObjects(SerializationCache& cache, IAssetDatabase* assets, ObjectRefProvider& refs,
                      SerializerOutput& output, std::span<Engine::SceneObject* const> roots);
    static void WriteRootData(SerializerOutput& output, std::span<Engine::SceneObject* const> roots);

private:
    SerializationDatas& datas_;
};

struct RootData {
    std::int32_t RuntimeIdentifier = 0;
};

class DeserializationTree {
public:
    explicit DeserializationTree(SerializationDatas& datas) : datas_(datas) {}

    // Reads one tree into new objects, placed under `parent` (none: the active scene's root) only once the whole
    // tree is read. One slot per stored root, in stored order; none where no root was made. Damaged bytes raise
    // DamagedDataError, and then every object the read made is destroyed again.
    std::vector<Engine::SceneObject*> LoadObjects(IAssetDatabase* assets, ObjectRefProvider& refs,
                                                  SerializerInput& input, Engine::Transform* parent = nullptr);
    static std::vector<RootData> ReadRootData(SerializerInput& input);
    // Indexes the block's entries, leaving the input after the block.
    void ReadHeaders(SerializerInput& input);
    // Creates every entry not yet created whose type is `type` or derives from it, in block order.
    void LoadAllObjectsOfType(IAssetDatabase* assets, const Engine::TypeInfo& type, SerializerInput& input);

private:
    void Place(std::vector<Engine::SceneObject*>& roots, const std::vector<bool>& active, ObjectRefProvider& refs,
               Engine::Transform* parent);
    static void DestroyCreated(const ObjectRefProvider& refs);

    SerializationDatas& datas_;
    std::optional<SerializerContainers::IntDictionary<std::int32_t>> headers_;
    std::vector<ObjectDeserializeData> entries_;
};

} // namespace Mirrowen::TaggedSerialization
