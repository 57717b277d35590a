// The base of hand-written serializers, and their registrations: each names the serializer of one exact type,
// which the custom provider picks before any generic one.
//
//   MW_CUSTOM_SERIALIZER(Lantern, LanternSerializer);   // at namespace scope, in a .cpp file
#pragma once

#include <memory>

#include "engine/reflect/register.hpp"
#include "serialization/bytes/data_serializer.hpp"

namespace Mirrowen::TaggedSerialization {

class TaggedSerializer;

class CustomDataSerializer : public DataSerializer {
public:
    // Asked when the provider creates the serializer: whether it can work with this TaggedSerializer (its codes
    // are registered, the types it needs are served). When not, the provider declines the type.
    virtual bool Accepts(TaggedSerializer&) { return true; }
};

using CustomSerializerFactory = std::unique_ptr<CustomDataSerializer> (*)();

struct CustomSerializerRegistration {
    const ValueType* serializedType;
    CustomSerializerFactory create;
};

// The registrations of the program, in registration order. A type registered twice makes the custom provider's
// construction fail.
std::vector<CustomSerializerRegistration>& CustomSerializerRegistrations();

template <class T, class Serializer>
struct CustomSerializerRegistrar {
    static_assert(std::is_base_of_v<CustomDataSerializer, Serializer>, "a custom serializer derives from "
                                                                       "CustomDataSerializer");
    CustomSerializerRegistrar() {
        CustomSerializerRegistrations().push_back({&ValueTypeOf<T>(), []() -> std::unique_ptr<CustomDataSerializer> {
                                                       return std::make_unique<Serializer>();
                                                   }});
    }
};

} // namespace Mirrowen::TaggedSerialization

#define MW_CUSTOM_SERIALIZER_(Type, Serializer, N)                                                                     \
    static const ::Mirrowen::TaggedSerialization::CustomSerializerRegistrar<Type, Serializer> MW_CAT(                  \
        mwCustomSerializer, N) {}
#define MW_CUSTOM_SERIALIZER(Type, Serializer) MW_CUSTOM_SERIALIZER_(Type, Serializer, __COUNTER__)
