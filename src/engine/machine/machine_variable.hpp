// A state machine's variable: named, typed, and unset until given a value.
//
// Each kind keeps its value in a field of its own, so that a scene writes `{name: count, kind: Integer, integer: 3}`
// and a variable declared without a value reads as unset. Object variables carry the registered type their value
// must have ("Engine:Mirrowen.Engine.Transform" or a simple name).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/vec.hpp"
#include "engine/object/object.hpp"

namespace Mirrowen::Engine {

class SceneObject;

enum class VariableKind : std::int32_t { Integer, Bool, Float, Text, Vector, Colour, SceneObject, Object };

struct MachineVariable {
    std::string name;
    VariableKind kind = VariableKind::Integer;
    std::string objectType; // Object kind: the declared type of the value; empty accepts any object
    std::optional<std::int32_t> integer;
    std::optional<bool> boolean;
    std::optional<float> number;
    std::optional<std::string> text;
    std::optional<Vec3> vector;
    std::optional<Color> colour;
    Ref<SceneObject> sceneObject;
    Ref<Object> object;

    bool operator==(const MachineVariable&) const = default;

    // Whether the field of its kind holds a value (a live object, for the two object kinds).
    bool IsSet() const;
    void Clear();
    // Takes the value of the other's field for this variable's kind; false, and nothing changes, when that is unset.
    bool TakeValueFrom(const MachineVariable& other);
    // Whether an object may be held by an Object variable of the declared type.
    bool Accepts(const Object* value) const;
    // "Integer 3", "Text (unset)": for messages.
    std::string Describe() const;
};

std::string_view KindName(VariableKind kind);

} // namespace Mirrowen::Engine
