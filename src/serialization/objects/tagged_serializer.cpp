/*
 * Finds, caches and prepares one serializer per value type, then writes and reads values through
 * it. A lookup checks methods_ first, then asks the providers in order and keeps the first
 * serializer made, which is prepared through RootInitialize. Preparing it can look up further
 * types on the same thread, so lock_ is recursive. The serializers refer to each other by raw
 * pointer, so they stay alive until Clear or the end of the TaggedSerializer.
 */
#include "serialization/objects/tagged_serializer.hpp"

#include <fmt/format.h>

#include <typeinfo>

#include "serialization/bytes/leaf_serializers.hpp"
#include "serialization/objects/member_adder.hpp"
#include "serialization/objects/object_serializers.hpp"
#include "serialization/objects/providers.hpp"
#include "serialization/objects/value_serializers.hpp"

namespace Mirrowen::TaggedSerialization {

// A static inside the function exists from the first call on, so code running during static
// initialization can add to it in any order. Each CustomSerializerProvider copies the list when
// constructed; registrations added later do not reach it.
std::vector<CustomSerializerRegistration>& CustomSerializerRegistrations() {
    static std::vector<CustomSerializerRegistration> registrations;
    return registrations;
}

std::vector<std::unique_ptr<ISerializationProvider>> GetDefaultProviders() {
    // The first provider to return a serializer wins, so an exact custom serializer takes
    // precedence over the field blocks that the last two would make.
    std::vector<std::unique_ptr<ISerializationProvider>> providers;
    providers.push_back(std::make_unique<CustomSerializerProvider>());
    providers.push_back(std::make_unique<EnumSerializationProvider>());
    providers.push_back(std::make_unique<ListSerializationProvider>());
    providers.push_back(std::make_unique<ClassSerializationProvider>());
    providers.push_back(std::make_unique<StructSerializationProvider>());
    return providers;
}

// ---- providers

CustomSerializerProvider::CustomSerializerProvider() {
    serializers_.reserve(512);
    // Keyed by the address of the ValueType, not by name, so a lookup must pass the same object
    // that was registered.
    auto add = [&](const CustomSerializerRegistration& r) {
        if (!serializers_.emplace(r.serializedType, r.create).second)
            throw std::logic_error(fmt::format("Two custom serializers for {}", r.serializedType->cppName));
    };
    for (const auto& r : ValueTypeSerializerRegistrations())
        add(r);
    for (const auto& r : CustomSerializerRegistrations())
        add(r);
}

std::unique_ptr<DataSerializer> CustomSerializerProvider::TryGet(TaggedSerializer& serializer, const ValueType& type) {
    if (auto found = serializers_.find(&type); found != serializers_.end()) {
        auto made = found->second();
        if (made->Accepts(serializer))
            return made;
        // A declined type does not go on to the leaf serializers below; the search moves to the
        // next provider.
        return nullptr;
    }
    return MakeExactLeafSerializer(type);
}

std::unique_ptr<DataSerializer> EnumSerializationProvider::TryGet(TaggedSerializer&, const ValueType& type) {
    return MakeEnumSerializer(type);
}

std::unique_ptr<DataSerializer> ListSerializationProvider::TryGet(TaggedSerializer& serializer, const ValueType& type) {
    return MakeListSerializer(type, serializer);
}

namespace {
DataType ObjectCode(const TaggedSerializer& serializer) {
    const auto* object = serializer.DataTypes().TryGet<ObjectDataTypeLogic>();
    return object ? object->Value() : DataTypeNone;
}

// Both field block providers share this test: the type must have registered type information, the
// database must know the object code, and the policy must agree.
const Engine::TypeInfo* Accepted(TaggedSerializer& serializer, const ValueType& type) {
    const Engine::TypeInfo* info = type.target ? type.target() : nullptr;
    if (!info || ObjectCode(serializer) == DataTypeNone || !serializer.SerializationPolicy().ShouldSerialize(*info))
        return nullptr;
    return info;
}
} // namespace

std::unique_ptr<DataSerializer> ClassSerializationProvider::TryGet(TaggedSerializer& serializer,
                                                                   const ValueType& type) {
    if (type.kind != ValueKind::Object)
        return nullptr;
    const Engine::TypeInfo* info = Accepted(serializer, type);
    return info ? std::make_unique<ClassDataSerializer>(type, *info, ObjectCode(serializer), serializer) : nullptr;
}

std::unique_ptr<DataSerializer> StructSerializationProvider::TryGet(TaggedSerializer& serializer,
                                                                    const ValueType& type) {
    if (type.kind != ValueKind::Struct)
        return nullptr;
    const Engine::TypeInfo* info = Accepted(serializer, type);
    return info ? std::make_unique<StructDataSerializer>(*info, ObjectCode(serializer), serializer) : nullptr;
}

// ---- member blocks

std::vector<BlockEntry> FreezeMembers(std::vector<MemberSerializerStruct>& members, ISerializerLookup& lookup) {
    // The entries point at serializers owned by members, so members must outlive them. Unlike
    // GetFields, which drops fields it cannot serve, a member that fails to prepare throws here.
    std::vector<BlockEntry> entries;
    entries.reserve(members.size());
    for (auto& m : members) {
        BlockEntry& e = entries.emplace_back();
        e.key = m.hash;
        e.serializer = m.dataSerializer.get();
        e.name = fmt::format("member {}", m.hash);
        // Must come before GetDataType, because serializers such as the raw value ones learn their
        // code only when initialized.
        if (!e.serializer->RootInitialize(lookup))
            throw std::logic_error(fmt::format("{} not initialized!", e.name));
        e.dataType = e.serializer->GetDataType();
    }
    return entries;
}

// ---- the serializer

TaggedSerializer::TaggedSerializer(std::shared_ptr<const ISerializationPolicy> policy,
                                   std::vector<std::unique_ptr<ISerializationProvider>> providers,
                                   std::shared_ptr<DataTypesDatabase> dataTypes, std::shared_ptr<ILogger> logger)
    : policy_(std::move(policy)),
      providers_(std::move(providers)),
      dataTypes_(std::move(dataTypes)),
      logger_(std::move(logger)) {
    methods_.reserve(512);
}

std::unique_ptr<TaggedSerializer> TaggedSerializer::CreateDefault(std::shared_ptr<DataTypesDatabase> dataTypes) {
    auto logger = std::make_shared<LogErrorLogger>();
    return std::make_unique<TaggedSerializer>(std::make_shared<DefaultSerializationPolicy>(), GetDefaultProviders(),
                                              dataTypes ? std::move(dataTypes) : std::make_shared<DataTypesDatabase>(),
                                              logger);
}

// On failure, by false or by exception, the serializer moves from methods_ to failed_ and leaves
// an empty entry. After an exception, later lookups of that type thus return false and do not try
// again. The pointer comparison makes sure that only this serializer's own entry is emptied, which
// also covers a serializer already moved out.
bool TaggedSerializer::Prepare(const ValueType& type, DataSerializer& serializer) {
    bool ok = false;
    try {
        ok = serializer.RootInitialize(*this);
    } catch (...) {
        ok = false;
        if (auto entry = methods_.find(&type); entry != methods_.end() && entry->second.get() == &serializer)
            failed_.push_back(std::move(entry->second));
        throw;
    }
    if (!ok) {
        if (auto entry = methods_.find(&type); entry != methods_.end() && entry->second.get() == &serializer)
            failed_.push_back(std::move(entry->second));
        return false;
    }
    return true;
}

bool TaggedSerializer::TryGetDataSerializer(const ValueType& type, DataSerializer*& serializer, bool initialize) {
    std::lock_guard guard(lock_);
    serializer = nullptr;
    if (auto found = methods_.find(&type); found != methods_.end()) {
        // An empty entry is a remembered refusal, so the providers are not asked again.
        if (!found->second)
            return false;
        DataSerializer* cached = found->second.get();
        // The entry may come from an earlier lookup with initialize false, as FindSerializer does,
        // so preparation is asked for here too.
        if (initialize && !Prepare(type, *cached))
            return false;
        serializer = cached;
        return true;
    }
    for (const auto& provider : providers_) {
        auto made = provider->TryGet(*this, type);
        if (!made)
            continue;
        // Cached before it is prepared, so that a type reached again through its own fields finds it.
        DataSerializer* kept = made.get();
        methods_[&type] = std::move(made);
        if (initialize && !Prepare(type, *kept))
            return false;
        serializer = kept;
        return true;
    }
    // Remembers that nothing serves the type. One refused for a missing data code stays refused,
    // even if the code is registered later, until Clear.
    methods_.emplace(&type, nullptr);
    return false;
}

std::unique_ptr<DataSerializer> TaggedSerializer::TryGetNonCachedSerializationMethods(
    const ValueType& type, const std::function<bool(const ISerializationProvider&)>& shouldUse) {
    for (const auto& provider : providers_) {
        if (shouldUse && !shouldUse(*provider))
            continue;
        if (auto made = provider->TryGet(*this, type)) {
            std::lock_guard guard(lock_);
            // The new serializer stays out of methods_, but the lookups it makes for its field
            // types go through this object and are cached as usual.
            made->RootInitialize(*this);
            return made;
        }
    }
    return nullptr;
}

bool TaggedSerializer::PreCacheType(const ValueType& type) {
    DataSerializer* unused = nullptr;
    return TryGetDataSerializer(type, unused, true);
}

void TaggedSerializer::Clear() {
    std::lock_guard guard(lock_);
    // Empty entries go as well, so types refused before are offered to the providers again.
    methods_.clear();
    failed_.clear();
}

// The result may not be prepared yet; Get is the variant that prepares it.
DataSerializer* TaggedSerializer::FindSerializer(const ValueType& type) {
    DataSerializer* found = nullptr;
    return TryGetDataSerializer(type, found, false) ? found : nullptr;
}

DataSerializer* TaggedSerializer::Get(const ValueType& type) {
    DataSerializer* found = nullptr;
    return TryGetDataSerializer(type, found, true) ? found : nullptr;
}

bool TaggedSerializer::Serialize(SerializerOutput& output, const ValueType& type, const void* value, void* context) {
    // The lock is held during the lookup only, not during Write, so Clear must not run while a
    // write or read is in progress. When this returns false, nothing has been written.
    DataSerializer* serializer = Get(type);
    if (!serializer)
        return false;
    serializer->Write(value, output, context);
    return true;
}

bool TaggedSerializer::TryDeserialize(SerializerInput& input, const ValueType& type, void* result, void* context) {
    DataSerializer* serializer = Get(type);
    if (!serializer)
        return false;
    serializer->Read(result, input, context);
    return true;
}

} // namespace Mirrowen::TaggedSerialization
