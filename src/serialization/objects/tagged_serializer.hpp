// The object serializer: for every type to be written or read it finds one DataSerializer by asking an ordered list
// of providers, keeps it, prepares it once, and lets it write to a SerializerOutput or read from a
// SerializerInput. Types are the engine's ValueTypes, so a registered struct or class is stored by its registration
// alone. The serializers belong to the TaggedSerializer: one per type, shared by every caller and containing type.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "serialization/bytes/data_serializer.hpp"
#include "serialization/objects/serialization_policy.hpp"

namespace Mirrowen::TaggedSerialization {

class TaggedSerializer;

// Raised when a chain of nested writes of one class reaches the nesting limit (a reference cycle, or a chain
// that deep).
class CircularReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ISerializationProvider {
public:
    virtual ~ISerializationProvider() = default;
    // A new serializer, not yet prepared, when this provider serves the type; none otherwise.
    virtual std::unique_ptr<DataSerializer> TryGet(TaggedSerializer& serializer, const ValueType& type) = 0;
};

// The default list: custom serializers of exact types (leaves and the engine's value types among them), then
// enumerations, lists, plain classes held by std::unique_ptr, registered structs held by value.
std::vector<std::unique_ptr<ISerializationProvider>> GetDefaultProviders();

class TaggedSerializer final : public ISerializerLookup {
public:
    TaggedSerializer(std::shared_ptr<const ISerializationPolicy> policy,
                     std::vector<std::unique_ptr<ISerializationProvider>> providers,
                     std::shared_ptr<DataTypesDatabase> dataTypes, std::shared_ptr<ILogger> logger);
    // The default policy and providers over a database; a new database of the base codes when none is given.
    static std::unique_ptr<TaggedSerializer> CreateDefault(std::shared_ptr<DataTypesDatabase> dataTypes = nullptr);

    // The serializer of a type, looked up once and cached (also when no provider serves it); prepared when asked.
    // The lookup holds the serializer's lock, which the thread may take again while serializers are prepared.
    bool TryGetDataSerializer(const ValueType& type, DataSerializer*& serializer, bool initialize = true);
    // Asks the providers (skipping those shouldUse refuses) for a new, prepared serializer that the caller owns;
    // the cache is left as it was.
    std::unique_ptr<DataSerializer>
    TryGetNonCachedSerializationMethods(const ValueType& type,
                                        const std::function<bool(const ISerializationProvider&)>& shouldUse = {});
    bool PreCacheType(const ValueType& type);
    // Forgets every serializer; pointers handed out before are no longer valid.
    void Clear();

    // Writes a value by its declared type. False when no provider serves it.
    template <class T>
    bool Serialize(SerializerOutput& output, const T& value, void* context = nullptr) {
        return Serialize(output, ValueTypeOf<T>(), &value, context);
    }
    bool Serialize(SerializerOutput& output, const ValueType& type, const void* value, void* context = nullptr);
    // Reads into existing storage: fields missing from the bytes keep their values. False when no provider serves
    // the type, and the value is untouched.
    template <class T>
    bool TryDeserialize(SerializerInput& input, T& result, void* context = nullptr) {
        return TryDeserialize(input, ValueTypeOf<T>(), &result, context);
    }
    bool TryDeserialize(SerializerInput& input, const ValueType& type, void* result, void* context = nullptr);

    // The first provider of kind P.
    template <class P>
    P* TryGetProvider() const {
        for (const auto& provider : providers_)
            if (auto* found = dynamic_cast<P*>(provider.get()))
                return found;
        return nullptr;
    }

    std::span<const std::unique_ptr<ISerializationProvider>> Providers() const { return providers_; }
    const ISerializationPolicy& SerializationPolicy() const { return *policy_; }
    DataTypesDatabase& MutableDataTypes() { return *dataTypes_; }
    ILogger& Logger() const { return *logger_; }
    void SetLogger(std::shared_ptr<ILogger> logger) { logger_ = std::move(logger); }

    // ISerializerLookup: the lookup that serializers use for the types they contain.
    const DataTypesDatabase& DataTypes() const override { return *dataTypes_; }
    DataSerializer* FindSerializer(const ValueType& type) override;
    void LogError(std::string_view message) override { logger_->Error(message); }
    // The prepared serializer of a type, or none.
    DataSerializer* Get(const ValueType& type);
    template <class T>
    DataSerializer* Get() {
        return Get(ValueTypeOf<T>());
    }

private:
    bool Prepare(const ValueType& type, DataSerializer& serializer);

    std::shared_ptr<const ISerializationPolicy> policy_;
    std::vector<std::unique_ptr<ISerializationProvider>> providers_;
    std::shared_ptr<DataTypesDatabase> dataTypes_;
    std::shared_ptr<ILogger> logger_;
    std::recursive_mutex lock_;
    // Type -> serializer; an empty entry records a type that nothing serves (or whose preparation failed).
    std::unordered_map<const ValueType*, std::unique_ptr<DataSerializer>> methods_;
    // Serializers whose preparation failed: out of the cache, but kept alive for those that already point at them.
    std::vector<std::unique_ptr<DataSerializer>> failed_;
};

} // namespace Mirrowen::TaggedSerialization
