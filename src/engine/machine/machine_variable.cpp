/*
 * Registers the variable, transition and state types for reflection and implements the rules for a
 * variable's value. `kind` selects which field counts, and IsSet, the setters and TakeValueFrom
 * all branch on it. The plain value kinds share the `set` flag, so writes to them go through Put,
 * which changes value and flag together; the other kinds show by their own content whether they
 * are set. A new kind needs a case in both IsSet and TakeValueFrom, or it reads as unset and takes
 * no value.
 */
#include "engine/machine/machine_variable.hpp"

#include <fmt/format.h>

#include "engine/machine/machine_state.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"

namespace Mirrowen::Engine {

MW_ENUM(VariableKind, Integer, Bool, Float, Text, Vector, Colour, SceneObject, Object, Pictures);
MW_STRUCT(MachineVariable, name, kind, objectType, set, integer, boolean, number, text, vector, colour, sceneObject,
          object, pictures);
MW_STRUCT(MachineTransition, event, to);
MW_STRUCT(MachineState, name, transitions);

std::string_view KindName(VariableKind kind) {
    // The name comes from the enum's registration; without one the view is empty.
    if (const EnumInfo* e = TypeOf<VariableKind>().Enumeration())
        return e->NameOf(static_cast<std::int64_t>(kind));
    return {};
}

bool MachineVariable::IsSet() const {
    switch (kind) {
    case VariableKind::Integer:
    case VariableKind::Bool:
    case VariableKind::Float:
    case VariableKind::Vector:
    case VariableKind::Colour:
        // For these kinds the value itself tells nothing: an Integer of 0 is set or unset by the
        // flag alone.
        return set;
    case VariableKind::Text:
        return text.has_value();
    case VariableKind::SceneObject:
        return static_cast<bool>(sceneObject);
    case VariableKind::Object:
        return static_cast<bool>(object);
    case VariableKind::Pictures:
        return !pictures.empty();
    }
    return false;
}

// Resets the value fields of all kinds, not just the current one, and keeps `name`, `kind` and
// `objectType`, so the variable stays declared.
void MachineVariable::Clear() {
    set = false;
    integer = 0;
    boolean = false;
    number = 0;
    text.reset();
    vector = {};
    colour = {};
    sceneObject.Reset();
    object.Reset();
    pictures.clear();
}

namespace {
// `field` picks the member to write. T is deduced from both the member and the value, so the two
// types must match exactly. The kind is tested before anything is written, which leaves the
// variable untouched on a mismatch.
template <class T>
bool Put(MachineVariable& v, VariableKind kind, T MachineVariable::*field, T value) {
    if (v.kind != kind)
        return false;
    v.*field = value;
    v.set = true;
    return true;
}
} // namespace

bool MachineVariable::SetInteger(std::int32_t value) {
    return Put(*this, VariableKind::Integer, &MachineVariable::integer, value);
}
bool MachineVariable::SetBoolean(bool value) {
    return Put(*this, VariableKind::Bool, &MachineVariable::boolean, value);
}
bool MachineVariable::SetNumber(float value) {
    return Put(*this, VariableKind::Float, &MachineVariable::number, value);
}
bool MachineVariable::SetVector(Vec3 value) {
    return Put(*this, VariableKind::Vector, &MachineVariable::vector, value);
}
bool MachineVariable::SetColour(Color value) {
    return Put(*this, VariableKind::Colour, &MachineVariable::colour, value);
}

// Nothing is converted between the plain kinds: a Float variable refuses a set Integer of 3,
// because the source does not hold a Float.
bool MachineVariable::TakeValueFrom(const MachineVariable& o) {
    switch (kind) {
    case VariableKind::Integer:
        return o.Holds(kind) && SetInteger(o.integer);
    case VariableKind::Bool:
        return o.Holds(kind) && SetBoolean(o.boolean);
    case VariableKind::Float:
        return o.Holds(kind) && SetNumber(o.number);
    case VariableKind::Vector:
        return o.Holds(kind) && SetVector(o.vector);
    case VariableKind::Colour:
        return o.Holds(kind) && SetColour(o.colour);
    case VariableKind::Text:
        // Text and the two object kinds look only at the source's matching field and not at its
        // `kind`. `set` is left alone, since IsSet does not read it for them.
        if (!o.text)
            return false;
        text = o.text;
        return true;
    case VariableKind::SceneObject:
        if (o.sceneObject.IsEmpty())
            return false;
        sceneObject = o.sceneObject;
        return true;
    case VariableKind::Object:
        // The declared type of this variable decides, not that of the source.
        if (o.object.IsEmpty() || !Accepts(o.object.Get()))
            return false;
        object = o.object;
        return true;
    case VariableKind::Pictures:
        // An empty list counts as unset, so it does not clear the pictures held here.
        if (o.kind != kind || o.pictures.empty())
            return false;
        pictures = o.pictures;
        return true;
    }
    return false;
}

bool MachineVariable::Accepts(const Object* value) const {
    // Null passes whatever the declared type, since an Object variable may be empty.
    if (!value || objectType.empty())
        return true;
    const TypeInfo* declared = TypeRegistry::Get().Find(objectType);
    // A type name that the registry does not know refuses every object.
    return declared && value->Type().IsA(*declared);
}

std::string MachineVariable::Describe() const {
    // Gives the kind and the variable's name, not its value: an unset Integer called count reads
    // "Integer count (unset)".
    return fmt::format("{} {}{}", KindName(kind), name, IsSet() ? "" : " (unset)");
}

} // namespace Mirrowen::Engine
