/*
 * Turns registered values into JSON text and back, steered by their type descriptions. Writing
 * builds an ordered JSON tree through Write and WriteFields, which call each other for nested
 * values, and Dump makes the text. Reading parses the whole text first, then Read and ReadFields
 * walk the tree and store straight into the target. The two switches mirror each other, so a kind
 * added to one needs its counterpart in the other. A value that does not fit throws JsonError with
 * the member's path, and whatever was stored before that point stays stored.
 */
#include "engine/reflect/json.hpp"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/math/vec.hpp"
#include "engine/reflect/json_depth.hpp"

namespace Mirrowen::Engine {

namespace {
using Json = nlohmann::ordered_json;

// A float as the shortest decimal that reads back as the same float, so 0.1f is written 0.1.
Json FloatJson(float f) {
    // JSON has no literal for these, so they travel as strings; JsonNumber accepts exactly the
    // same three spellings.
    if (std::isnan(f))
        return "NaN";
    if (std::isinf(f))
        return f > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
    // Widening alone would keep the float's rounding error: 0.1f becomes 0.10000000149011612 as a
    // double. Reading its shortest digits, "0.1", back as a double gives 0.1, which the dump then
    // prints. The widened value is only the starting value of d.
    double d = f;
    std::from_chars(buffer, end, d);
    return d;
}

Json DoubleJson(double d) {
    if (std::isnan(d))
        return "NaN";
    if (std::isinf(d))
        return d > 0 ? "Infinity" : "-Infinity";
    return d;
}

// An empty path means the root value itself, so the message has no prefix: "expected a number"
// against "pos.x: expected a number".
[[noreturn]] void JsonFail(const std::string& where, std::string_view what) {
    throw JsonError((where.empty() ? std::string() : where + ": ") + "expected " + std::string(what));
}

// Whole numbers are accepted too. A string other than the three special ones falls through to the
// failure at the end.
double JsonNumber(const Json& j, const std::string& where) {
    if (j.is_number())
        return j.get<double>();
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "NaN")
            return std::numeric_limits<double>::quiet_NaN();
        if (s == "Infinity")
            return std::numeric_limits<double>::infinity();
        if (s == "-Infinity")
            return -std::numeric_limits<double>::infinity();
    }
    JsonFail(where, "a number");
}

// Reads as many floats in a row as there are names, starting at v. Callers pass the address of a
// struct's first component, so the names must follow the struct's memory order.
Json FloatsJson(const float* v, std::initializer_list<const char*> names) {
    Json j = Json::object();
    for (const char* n : names)
        j[n] = FloatJson(*v++);
    return j;
}

// The counterpart of FloatsJson. The pointer moves on for an absent name as well, so {"y": 2}
// leaves the first float alone and stores into the second. Names that are not in the list are
// ignored.
void FloatsFrom(const Json& j, float* v, std::initializer_list<const char*> names, const std::string& where) {
    if (!j.is_object())
        JsonFail(where, "an object");
    for (const char* n : names) {
        if (auto it = j.find(n); it != j.end())
            *v = static_cast<float>(JsonNumber(*it, where + "." + n));
        ++v;
    }
}

Json Write(const void* at, const ValueType& type);

// For an object the fields are reached through `object` and `at` is null; for a plain struct it is
// the other way round. Events have no JSON form and are left out. The const_cast is there because
// the address function takes a plain void*; the field is only read.
Json WriteFields(const TypeInfo& t, const Object* object, const void* at) {
    Json j = Json::object();
    for (const FieldInfo* f : t.Fields()) {
        if (!f->IsStored() || f->type->kind == ValueKind::Event)
            continue;
        const void* field = object ? f->In(object) : f->address(const_cast<void*>(at));
        j[f->name] = Write(field, *f->type);
    }
    return j;
}

Json Write(const void* at, const ValueType& type) {
    switch (type.kind) {
    case ValueKind::Bool:
        return *static_cast<const bool*>(at);
    case ValueKind::Int8:
    case ValueKind::Int16:
    case ValueKind::Int32:
    case ValueKind::Int64:
        return ReadInteger(type, at);
    case ValueKind::UInt8:
    case ValueKind::UInt16:
    case ValueKind::UInt32:
    case ValueKind::Char16:
        return static_cast<std::uint64_t>(ReadInteger(type, at));
    // Read directly, not through a signed 64-bit integer, so that values above 9223372036854775807
    // stay positive in the text.
    case ValueKind::UInt64:
        return *static_cast<const std::uint64_t*>(at);
    case ValueKind::Float:
        return FloatJson(*static_cast<const float*>(at));
    case ValueKind::Double:
        return DoubleJson(*static_cast<const double*>(at));
    case ValueKind::String:
        return *static_cast<const std::string*>(at);
    case ValueKind::Enum: {
        const std::int64_t v = ReadInteger(type, at);
        // A value without a name is written as its number, which Read accepts in place of a name.
        const EnumInfo* e = type.enumeration ? type.enumeration() : nullptr;
        if (const std::string_view name = e ? e->NameOf(v) : std::string_view(); !name.empty())
            return std::string(name);
        return v;
    }
    case ValueKind::Vec2:
        return FloatsJson(&static_cast<const Vec2*>(at)->x, {"x", "y"});
    case ValueKind::Vec3:
        return FloatsJson(&static_cast<const Vec3*>(at)->x, {"x", "y", "z"});
    case ValueKind::Vec4:
        return FloatsJson(&static_cast<const Vec4*>(at)->x, {"x", "y", "z", "w"});
    case ValueKind::Quat:
        return FloatsJson(&static_cast<const Quat*>(at)->x, {"x", "y", "z", "w"});
    case ValueKind::Color:
        return FloatsJson(&static_cast<const Color*>(at)->r, {"r", "g", "b", "a"});
    case ValueKind::Rect:
        return FloatsJson(&static_cast<const Rect*>(at)->x, {"x", "y", "width", "height"});
    case ValueKind::Color32: {
        auto& c = *static_cast<const Color32*>(at);
        return Json{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
    }
    case ValueKind::RectOffset: {
        auto& r = *static_cast<const RectOffset*>(at);
        return Json{{"left", r.left}, {"right", r.right}, {"top", r.top}, {"bottom", r.bottom}};
    }
    case ValueKind::LayerMask:
        return static_cast<const LayerMask*>(at)->value;
    case ValueKind::Bounds: {
        auto& b = *static_cast<const Bounds*>(at);
        return Json{{"center", FloatsJson(&b.center.x, {"x", "y", "z"})},
                    {"extents", FloatsJson(&b.extents.x, {"x", "y", "z"})}};
    }
    case ValueKind::Struct: {
        const TypeInfo* t = type.target ? type.target() : nullptr;
        return t ? WriteFields(*t, nullptr, at) : Json::object();
    }
    case ValueKind::Object:
    case ValueKind::Optional: {
        // A null address means there is nothing inside. It becomes JSON null, which Read answers
        // by resetting the holder.
        void* inner = type.element_at(const_cast<void*>(at), 0);
        return inner ? Write(inner, *type.element) : Json(nullptr);
    }
    case ValueKind::List: {
        Json j = Json::array();
        void* list = const_cast<void*>(at);
        for (std::size_t i = 0, n = type.count(at); i < n; ++i) {
            if (void* e = type.element_at(list, i))
                j.push_back(Write(e, *type.element));
            else
                j.push_back(static_cast<const std::vector<bool>*>(at)->at(i)); // vector<bool> has no addresses
        }
        return j;
    }
    case ValueKind::Ref: {
        // Only the id is written, not the target's fields, so objects that refer to one another
        // cause no endless recursion. A reference whose target is no longer live is written as 0,
        // like an empty one.
        const Object* o = static_cast<const RefBase*>(at)->Live();
        return o ? o->Id() : 0;
    }
    default:
        return nullptr;
    }
}

void Read(const Json& j, void* at, const ValueType& type, const std::string& where);

// Walks the members of the JSON and not the fields of the type: a field missing from the JSON is
// not touched, and a name that is unknown, not stored or an event is skipped without an error.
// Fields are written in the order the JSON gives them.
void ReadFields(const Json& j, const TypeInfo& t, Object* object, void* at, const std::string& where) {
    if (!j.is_object())
        JsonFail(where, "an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
        const FieldInfo* f = t.FindField(it.key());
        if (!f || !f->IsStored() || f->type->kind == ValueKind::Event)
            continue;
        Read(it.value(), object ? f->In(object) : f->address(at), *f->type,
             where.empty() ? f->name : where + "." + f->name);
        // Told after the value is in place, so a hook sees the new value. When Read throws, this
        // field's hook does not run.
        if (object)
            f->Wrote(object);
        else
            f->WroteAt(at);
    }
}

// Refuses numbers written with a fraction, even 3.0, as the parser holds those as floating point.
// An unsigned value above the signed maximum passes through with the same 64 bits:
// 18446744073709551615 arrives as -1.
std::int64_t WholeFrom(const Json& j, const std::string& where) {
    if (!j.is_number_integer())
        JsonFail(where, "a whole number");
    return j.is_number_unsigned() ? static_cast<std::int64_t>(j.get<std::uint64_t>()) : j.get<std::int64_t>();
}

void Read(const Json& j, void* at, const ValueType& type, const std::string& where) {
    switch (type.kind) {
    case ValueKind::Bool:
        if (!j.is_boolean())
            JsonFail(where, "true or false");
        *static_cast<bool*>(at) = j.get<bool>();
        return;
    case ValueKind::Int8:
    case ValueKind::Int16:
    case ValueKind::Int32:
    case ValueKind::Int64:
    case ValueKind::UInt8:
    case ValueKind::UInt16:
    case ValueKind::UInt32:
    case ValueKind::UInt64:
    case ValueKind::Char16:
        WriteInteger(type, at, WholeFrom(j, where));
        return;
    case ValueKind::Float:
        *static_cast<float*>(at) = static_cast<float>(JsonNumber(j, where));
        return;
    case ValueKind::Double:
        *static_cast<double*>(at) = JsonNumber(j, where);
        return;
    case ValueKind::String:
        if (!j.is_string())
            JsonFail(where, "text");
        *static_cast<std::string*>(at) = j.get<std::string>();
        return;
    case ValueKind::Enum: {
        std::int64_t v = 0;
        const EnumInfo* e = type.enumeration ? type.enumeration() : nullptr;
        // Names and numbers are both accepted. An unknown name is an error, while a number is
        // taken as it is, so values that were written without a name come back.
        if (j.is_string()) {
            if (!e || !e->ValueOf(j.get_ref<const std::string&>(), v))
                JsonFail(where, "a value of " + (e ? e->name : std::string("the enumeration")));
        } else {
            v = WholeFrom(j, where);
        }
        WriteInteger(type, at, v);
        return;
    }
    case ValueKind::Vec2:
        return FloatsFrom(j, &static_cast<Vec2*>(at)->x, {"x", "y"}, where);
    case ValueKind::Vec3:
        return FloatsFrom(j, &static_cast<Vec3*>(at)->x, {"x", "y", "z"}, where);
    case ValueKind::Vec4:
        return FloatsFrom(j, &static_cast<Vec4*>(at)->x, {"x", "y", "z", "w"}, where);
    case ValueKind::Quat:
        return FloatsFrom(j, &static_cast<Quat*>(at)->x, {"x", "y", "z", "w"}, where);
    case ValueKind::Color:
        return FloatsFrom(j, &static_cast<Color*>(at)->r, {"r", "g", "b", "a"}, where);
    case ValueKind::Rect:
        return FloatsFrom(j, &static_cast<Rect*>(at)->x, {"x", "y", "width", "height"}, where);
    case ValueKind::Color32: {
        if (!j.is_object())
            JsonFail(where, "an object");
        auto& c = *static_cast<Color32*>(at);
        // The addresses and the names are paired by index, so both arrays must keep the same
        // order. A channel missing from the JSON keeps its value.
        std::uint8_t* parts[] = {&c.r, &c.g, &c.b, &c.a};
        const char* names[] = {"r", "g", "b", "a"};
        for (int i = 0; i < 4; ++i)
            if (auto it = j.find(names[i]); it != j.end())
                *parts[i] = static_cast<std::uint8_t>(WholeFrom(*it, where + "." + names[i]));
        return;
    }
    case ValueKind::RectOffset: {
        if (!j.is_object())
            JsonFail(where, "an object");
        auto& r = *static_cast<RectOffset*>(at);
        int* parts[] = {&r.left, &r.right, &r.top, &r.bottom};
        const char* names[] = {"left", "right", "top", "bottom"};
        for (int i = 0; i < 4; ++i)
            if (auto it = j.find(names[i]); it != j.end())
                *parts[i] = static_cast<int>(WholeFrom(*it, where + "." + names[i]));
        return;
    }
    case ValueKind::LayerMask:
        static_cast<LayerMask*>(at)->value = static_cast<std::uint32_t>(WholeFrom(j, where));
        return;
    case ValueKind::Bounds: {
        if (!j.is_object())
            JsonFail(where, "an object");
        auto& b = *static_cast<Bounds*>(at);
        if (auto it = j.find("center"); it != j.end())
            FloatsFrom(*it, &b.center.x, {"x", "y", "z"}, where + ".center");
        if (auto it = j.find("extents"); it != j.end())
            FloatsFrom(*it, &b.extents.x, {"x", "y", "z"}, where + ".extents");
        return;
    }
    case ValueKind::Struct:
        if (const TypeInfo* t = type.target ? type.target() : nullptr)
            ReadFields(j, *t, nullptr, at, where);
        return;
    case ValueKind::Object:
    case ValueKind::Optional:
        if (j.is_null()) {
            type.reset(at);
            return;
        }
        // Something already held is kept and read into, so its members that the JSON omits keep
        // their values. A new one is made only when the holder is empty.
        if (!type.has(at))
            type.emplace(at);
        Read(j, type.element_at(at, 0), *type.element, where);
        return;
    case ValueKind::List: {
        if (!j.is_array())
            JsonFail(where, "an array");
        // The list takes the array's length before any element is read, so each index below
        // exists. An empty array empties the list.
        type.resize(at, j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            const std::string inner = where + "[" + std::to_string(i) + "]";
            // As in Write, a null address marks a vector<bool>, whose elements are set through the
            // vector itself. The path gains the index, as in "items[2]".
            if (void* e = type.element_at(at, i)) {
                Read(j[i], e, *type.element, inner);
            } else {
                if (!j[i].is_boolean())
                    JsonFail(inner, "true or false");
                static_cast<std::vector<bool>*>(at)->at(i) = j[i].get<bool>();
            }
        }
        return;
    }
    case ValueKind::Ref: {
        // Null and 0 both clear the reference. So does an id that FindById finds no object for:
        // that is not an error.
        const std::int64_t id = j.is_null() ? 0 : WholeFrom(j, where);
        Object* o = id ? Object::FindById(static_cast<ObjectId>(id)) : nullptr;
        *static_cast<RefBase*>(at) = o ? RefBase(o) : RefBase();
        return;
    }
    default:
        return;
    }
}

// The depth is measured on the raw text, before the parser builds a tree that Read would recurse
// into. Exceptions of the library are turned into JsonError, so callers have one type to catch.
Json ParseJson(std::string_view text) {
    if (JsonNesting(text) > MaxJsonDepth)
        throw JsonError(std::string(JsonTooDeepText()));
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        // A syntax error, and also a number too large for any type (which the parser reports as out of range).
        throw JsonError(std::string("malformed JSON: ") + e.what());
    }
}

// An indent of -1 puts everything on one line. Text outside ASCII is kept as UTF-8, and bytes that
// are not valid UTF-8 become the replacement character; the library's default would throw on them.
std::string Dump(const Json& j, JsonStyle style) {
    return j.dump(style == JsonStyle::Indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}
} // namespace

std::string ObjectToJson(const Object& object, JsonStyle style) {
    return Dump(WriteFields(object.Type(), &object, nullptr), style);
}

std::string ValueToJson(const void* value, const ValueType& type, JsonStyle style) {
    return Dump(Write(value, type), style);
}

// Parsing ends before the first field is written, so malformed or too deeply nested text leaves
// the object as it was. The same holds for ValueFromJson.
void ObjectFromJson(std::string_view json, Object& object) {
    ReadFields(ParseJson(json), object.Type(), &object, nullptr, "");
}

void ValueFromJson(std::string_view json, void* value, const ValueType& type) {
    Read(ParseJson(json), value, type, "");
}

} // namespace Mirrowen::Engine
