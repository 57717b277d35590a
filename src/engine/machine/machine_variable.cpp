#include "engine/machine/machine_variable.hpp"

#include <fmt/format.h>

#include "engine/machine/machine_state.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

MW_ENUM(VariableKind, Integer, Bool, Float, Text, Vector, Colour, SceneObject, Object);
MW_STRUCT(MachineVariable, name, kind, objectType, integer, boolean, number, text, vector, colour, sceneObject, object);
MW_STRUCT(MachineTransition, event, to);
MW_STRUCT(MachineState, name, transitions);

std::string_view KindName(VariableKind kind) {
    if (const EnumInfo* e = TypeOf<VariableKind>().Enumeration())
        return e->NameOf(static_cast<std::int64_t>(kind));
    return {};
}

bool MachineVariable::IsSet() const {
    switch (kind) {
    case VariableKind::Integer:
        return integer.has_value();
    case VariableKind::Bool:
        return boolean.has_value();
    case VariableKind::Float:
        return number.has_value();
    case VariableKind::Text:
        return text.has_value();
    case VariableKind::Vector:
        return vector.has_value();
    case VariableKind::Colour:
        return colour.has_value();
    case VariableKind::SceneObject:
        return static_cast<bool>(sceneObject);
    case VariableKind::Object:
        return static_cast<bool>(object);
    }
    return false;
}

void MachineVariable::Clear() {
    integer.reset();
    boolean.reset();
    number.reset();
    text.reset();
    vector.reset();
    colour.reset();
    sceneObject.Reset();
    object.Reset();
}

bool MachineVariable::TakeValueFrom(const MachineVariable& o) {
    switch (kind) {
    case VariableKind::Integer:
        if (!o.integer)
            return false;
        integer = o.integer;
        return true;
    case VariableKind::Bool:
        if (!o.boolean)
            return false;
        boolean = o.boolean;
        return true;
    case VariableKind::Float:
        if (!o.number)
            return false;
        number = o.number;
        return true;
    case VariableKind::Text:
        if (!o.text)
            return false;
        text = o.text;
        return true;
    case VariableKind::Vector:
        if (!o.vector)
            return false;
        vector = o.vector;
        return true;
    case VariableKind::Colour:
        if (!o.colour)
            return false;
        colour = o.colour;
        return true;
    case VariableKind::SceneObject:
        if (o.sceneObject.IsEmpty())
            return false;
        sceneObject = o.sceneObject;
        return true;
    case VariableKind::Object:
        if (o.object.IsEmpty() || !Accepts(o.object.Get()))
            return false;
        object = o.object;
        return true;
    }
    return false;
}

bool MachineVariable::Accepts(const Object* value) const {
    if (!value || objectType.empty())
        return true;
    const TypeInfo* declared = TypeRegistry::Get().Find(objectType);
    return declared && value->Type().IsA(*declared);
}

std::string MachineVariable::Describe() const {
    return fmt::format("{} {}{}", KindName(kind), name, IsSet() ? "" : " (unset)");
}

} // namespace Mirrowen::Engine
