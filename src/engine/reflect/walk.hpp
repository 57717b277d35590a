// Walks the values of registered fields: every reference inside a value, through lists, optionals and structs.
#pragma once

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

// Copies the stored fields of one object onto another of the same type.
void CopyStoredFields(const Object& from, Object& to);

} // namespace Mirrowen::Engine
