/*
 * Wraps the plain class serializer so that an instance gets one call before it is written and one
 * after it is read. The provider looks up the slot's type among the registrations, has
 * ClassSerializationProvider build the inner serializer, and hands out a wrapper around it that
 * adds nothing to the stored data.
 */
#include "serialization/trees/callback_class_provider.hpp"

#include "serialization/objects/object_serializers.hpp"
#include "serialization/objects/providers.hpp"

namespace Mirrowen::TaggedSerialization {

std::unordered_map<const ValueType*, SerializationCallbacks>& SerializationCallbackRegistrations() {
    // Made on first use, because registrars are static objects whose order of construction across
    // source files is not fixed.
    static std::unordered_map<const ValueType*, SerializationCallbacks> registrations;
    return registrations;
}

namespace {
// The plain class form, with the callbacks around it.
class CallbackClassDataSerializer final : public DataSerializer {
public:
    CallbackClassDataSerializer(std::unique_ptr<DataSerializer> inner, const ValueType& slot,
                                SerializationCallbacks callbacks)
        : inner_(std::move(inner)), slot_(slot), callbacks_(callbacks) {}
    DataType GetDataType() const override { return inner_->GetDataType(); }
    void Write(const void* slot, SerializerOutput& output, void* context) override {
        // The callback takes a mutable instance, and it runs first so that what it changes is what
        // gets written.
        auto* at = const_cast<void*>(slot);
        if (slot_.has(at))
            callbacks_.before(slot_.element_at(at, 0));
        inner_->Write(slot, output, context);
    }
    void Read(void* slot, SerializerInput& input, void* context) override {
        inner_->Read(slot, input, context);
        // Tested after the inner read, which decides whether the slot holds an instance; an empty
        // one gets no callback.
        if (slot_.has(slot))
            callbacks_.after(slot_.element_at(slot, 0));
    }

protected:
    bool TryInitialize(ISerializerLookup& lookup) override { return inner_->RootInitialize(lookup); }

private:
    std::unique_ptr<DataSerializer> inner_;
    const ValueType& slot_;
    SerializationCallbacks callbacks_;
};
} // namespace

std::unique_ptr<DataSerializer> CallbackClassSerializationProvider::TryGet(TaggedSerializer& serializer,
                                                                           const ValueType& type) {
    const auto& registrations = SerializationCallbackRegistrations();
    // Found by address, so only the very ValueType object used at registration matches.
    auto found = registrations.find(&type);
    if (type.kind != ValueKind::Object || found == registrations.end())
        return nullptr;
    auto inner = ClassSerializationProvider().TryGet(serializer, type);
    if (!inner)
        return nullptr;
    return std::make_unique<CallbackClassDataSerializer>(std::move(inner), type, found->second);
}

} // namespace Mirrowen::TaggedSerialization
