// The one serializer configuration of every object file in the shared save folder: room files, shared characters,
// restore files, lists and the static state. The apps of the family exchange these files, so the data-type codes
// (16 vector2 .. 23 curve key, 24 object reference, 25 and 26 state-machine variables) and the order of the
// providers are part of the format.
//
// Building it walks every registered type, so it runs once per process on a thread of its own at the lowest
// priority, started as soon as the first scene has loaded; users call CheckInitialized (or a getter, which does),
// which waits for the build when it is still running. After the build every use is on the main thread.
#pragma once

#include <memory>
#include <mutex>
#include <thread>

#include "serialization/objects/tagged_serializer.hpp"
#include "serialization/trees/serialization_datas.hpp"
#include "serialization/trees/serialization_tree.hpp"

namespace Mirrowen::Core {

class SharingSerializationHelper {
public:
    SharingSerializationHelper() = default;
    SharingSerializationHelper(const SharingSerializationHelper&) = delete;
    SharingSerializationHelper& operator=(const SharingSerializationHelper&) = delete;
    ~SharingSerializationHelper();

    // Starts the build unless it has been started already.
    void InitializeSerializer();
    // Returns once the build has ended, waiting for it when it runs; throws std::logic_error "You should call
    // InitializeSerializer" when no build was started. After a failed build (logged) the getters throw.
    void CheckInitialized();

    TaggedSerialization::TaggedSerializer& Serializer();
    TaggedSerialization::SerializationTree& SerializationTree();
    TaggedSerialization::DeserializationTree& DeserializationTree();
    TaggedSerialization::SerializationDatas& Datas();

    // The field filter of the sharing policy: leaves out the editor-only fields of the state machines.
    static bool ShouldSerializeField(const Engine::FieldInfo& field);
    // Lets readers resolve every engine-object type by its hash before any object of it was written.
    static void RegisterObjectTypes(TaggedSerialization::SerializationDatas& datas);

    // The serializer set-up on its own, built on the calling thread, for readers that need no trees.
    static std::unique_ptr<TaggedSerialization::TaggedSerializer> CreateSerializer();

private:
    void Build();

    std::unique_ptr<TaggedSerialization::TaggedSerializer> serializer_;
    std::unique_ptr<TaggedSerialization::SerializationDatas> datas_;
    std::unique_ptr<TaggedSerialization::DeserializationTree> reader_;
    std::unique_ptr<TaggedSerialization::SerializationTree> writer_;
    TaggedSerialization::TaggedSerializer* ready_ = nullptr; // set by the build's last step
    std::mutex lock_;
    std::thread thread_;
    bool started_ = false;
};

} // namespace Mirrowen::Core
