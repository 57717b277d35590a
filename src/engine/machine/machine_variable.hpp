// A state machine's variable: named, typed, and unset until given a value.
//
// Each kind keeps its value in a field of its own, so that a scene writes
// `{name: count, kind: Integer, integer: 3, set: true}` and a variable declared without a value reads as unset.
// The number, bool, vector and colour kinds are told set by `set`, a plain stored flag beside their plain fields, so
// that saves keep them; the text kind is unset while `text` is absent, the object kinds while they hold nothing.
// Object variables carry the registered type their value must have ("Engine:Mirrowen.Engine.Transform" or a simple
// name). A Pictures variable holds a list of pictures (`pictures: [art/a, art/b]`), set while it holds any.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/object/object.hpp"

namespace Mirrowen::Engine {

class SceneObject;
class Sprite;

enum class VariableKind : std::int32_t { Integer, Bool, Float, Text, Vector, Colour, SceneObject, Object, Pictures };

struct MachineVariable {
    std::string name;
    VariableKind kind = VariableKind::Integer;
    std::string objectType; // Object kind: the declared type of the value; empty accepts any object
    bool set = false;       // whether the integer, boolean, number, vector or colour of its kind holds a value
    std::int32_t integer = 0;
    bool boolean = false;
    float number = 0;
    std::optional<std::string> text;
    Vec3 vector;
    Color colour;
    Ref<SceneObject> sceneObject;
    Ref<Object> object;
    std::vector<Ref<Sprite>> pictures;

    bool operator==(const MachineVariable&) const = default;

    // Whether the field of its kind holds a value (a live object, for the two object kinds).
    bool IsSet() const;
    // Whether it is of this kind and set.
    bool Holds(VariableKind k) const { return kind == k && IsSet(); }
    void Clear();
    // Gives the field of its kind a value and marks it set; false, and nothing changes, for another kind.
    bool SetInteger(std::int32_t value);
    bool SetBoolean(bool value);
    bool SetNumber(float value);
    bool SetVector(Vec3 value);
    bool SetColour(Color value);
    // Takes the value of the other's field for this variable's kind; false, and nothing changes, when that is unset.
    bool TakeValueFrom(const MachineVariable& other);
    // Whether an object may be held by an Object variable of the declared type.
    bool Accepts(const Object* value) const;
    // "Integer 3", "Text (unset)": for messages.
    std::string Describe() const;
};

std::string_view KindName(VariableKind kind);

} // namespace Mirrowen::Engine
