// Plain classes (held by std::unique_ptr) that take part in the serialization callbacks: one step run before an
// instance is written, one after it is read. The stored form is the plain class form; only the callbacks differ.
// A class opts in with MW_SERIALIZATION_CALLBACKS(Type) beside its registration; it implements
// ISerializationCallbacks.
#pragma once

#include <memory>
#include <unordered_map>

#include "serialization/objects/tagged_serializer.hpp"
#include "serialization/trees/scene_object_serializers.hpp"

namespace Mirrowen::TaggedSerialization {

struct SerializationCallbacks {
    void (*before)(void* instance);
    void (*after)(void* instance);
};

// By the ValueType of the std::unique_ptr that holds instances.
std::unordered_map<const ValueType*, SerializationCallbacks>& SerializationCallbackRegistrations();

template <class T>
struct SerializationCallbacksRegistrar {
    static_assert(std::is_base_of_v<ISerializationCallbacks, T>, "the class implements ISerializationCallbacks");
    SerializationCallbacksRegistrar() {
        SerializationCallbackRegistrations()[&ValueTypeOf<std::unique_ptr<T>>()] = {
            [](void* p) { static_cast<T*>(p)->BeforeSerialize(); },
            [](void* p) { static_cast<T*>(p)->AfterDeserialize(); }};
    }
};

// Serves the classes registered with callbacks that the policy takes; asked before the plain class provider.
class CallbackClassSerializationProvider final : public ISerializationProvider {
public:
    std::unique_ptr<DataSerializer> TryGet(TaggedSerializer& serializer, const ValueType& type) override;
};

} // namespace Mirrowen::TaggedSerialization

#define MW_SERIALIZATION_CALLBACKS_(Type, N)                                                                           \
    static const ::Mirrowen::TaggedSerialization::SerializationCallbacksRegistrar<Type> MW_CAT(mwCallbacks, N) {}
#define MW_SERIALIZATION_CALLBACKS(Type) MW_SERIALIZATION_CALLBACKS_(Type, __COUNTER__)
