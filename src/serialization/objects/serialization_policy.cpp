/*
 * Applies the default rules for which registered types and fields are stored, and sends error text
 * to spdlog.
 */
#include "serialization/objects/serialization_policy.hpp"

#include <spdlog/spdlog.h>

namespace Mirrowen::TaggedSerialization {

bool DefaultSerializationPolicy::ShouldSerialize(const Engine::TypeInfo& type) const {
    const bool plain = type.Kind() == Engine::TypeKind::Struct || type.Kind() == Engine::TypeKind::PlainClass;
    return plain && !(type.Marks() & Engine::TypeMarks::Ignored);
}

bool DefaultSerializationPolicy::ShouldSerialize(const Engine::FieldInfo& field) const {
    // The null test on the type must come before its kind is read. Event fields are left out even
    // when stored.
    return field.IsStored() && field.type && field.type->kind != Engine::ValueKind::Event;
}

std::vector<std::string> DefaultSerializationPolicy::GetAlternateNames(const Engine::FieldInfo& field) const {
    return field.formerNames;
}

void LogErrorLogger::Error(std::string_view text) {
    // Passed as an argument, so braces in the text are not taken for placeholders.
    spdlog::error("{}", text);
}

} // namespace Mirrowen::TaggedSerialization
