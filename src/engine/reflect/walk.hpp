// Walks the values of registered fields: every reference inside a value, through lists, optionals and structs.
#pragma once

#include <string>
#include <utility>

#include "engine/object/object.hpp"
#include "engine/reflect/type_info.hpp"

namespace Mirrowen::Engine {

template <class F>
void ForEachRef(const ValueType& type, void* value, F&& visit) {
    switch (type.kind) {
    case ValueKind::Ref:
        visit(*static_cast<RefBase*>(value));
        break;
    case ValueKind::List:
        if (type.element->kind == ValueKind::Bool)
            break;
        for (std::size_t i = 0, n = type.count(value); i < n; ++i)
            ForEachRef(*type.element, type.element_at(value, i), visit);
        break;
    case ValueKind::Optional:
    case ValueKind::Object:
        if (void* inner = type.element_at(value, 0))
            ForEachRef(*type.element, inner, visit);
        break;
    case ValueKind::Struct:
        if (const TypeInfo* t = type.target ? type.target() : nullptr)
            for (const FieldInfo* f : t->Fields())
                ForEachRef(*f->type, f->address(value), visit);
        break;
    default:
        break;
    }
}

// As ForEachRef, also telling each reference's field path below the value, in the form scene texts and checks use
// ("soundData[0].clip"); the path starts as the field's name. A struct for which enter(type) is false is passed over.
template <class F, class E>
void ForEachRefPath(const ValueType& type, void* value, std::string& path, F&& visit, E&& enter) {
    const std::size_t size = path.size();
    switch (type.kind) {
    case ValueKind::Ref:
        visit(std::as_const(path), *static_cast<RefBase*>(value));
        break;
    case ValueKind::List:
        if (type.element->kind == ValueKind::Bool)
            break;
        for (std::size_t i = 0, n = type.count(value); i < n; ++i) {
            path += '[' + std::to_string(i) + ']';
            ForEachRefPath(*type.element, type.element_at(value, i), path, visit, enter);
            path.resize(size);
        }
        break;
    case ValueKind::Optional:
    case ValueKind::Object:
        if (void* inner = type.element_at(value, 0))
            ForEachRefPath(*type.element, inner, path, visit, enter);
        break;
    case ValueKind::Struct:
        if (const TypeInfo* t = type.target ? type.target() : nullptr; t && enter(*t))
            for (const FieldInfo* f : t->Fields()) {
                path += (path.empty() ? "" : ".") + f->name;
                ForEachRefPath(*f->type, f->address(value), path, visit, enter);
                path.resize(size);
            }
        break;
    default:
        break;
    }
}

// Copies the stored fields of one object onto another of the same type.
void CopyStoredFields(const Object& from, Object& to);

} // namespace Mirrowen::Engine
