// Plain JSON: text to a tree of plain values and back, without record types. The small savers of the game keep their
// keys with it, so the text it writes and the leniency of its reading are fixed: stored files depend on them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Mirrowen::Core {

class JsonValue;
using JsonList = std::vector<JsonValue>;
// Members in the order they were read or added; a name appears once.
using JsonMap = std::vector<std::pair<std::string, JsonValue>>;

// One value of the tree. Reading makes none, booleans, 64-bit integers, 64-bit reals, texts (UTF-8), lists and maps;
// a 32-bit real is kept apart only so that writing gives its own shortest text.
class JsonValue {
public:
    using Storage = std::variant<std::monostate, bool, std::int64_t, double, float, std::string, JsonList, JsonMap>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool b) : v_(b) {}
    JsonValue(int i) : v_(std::int64_t{i}) {}
    JsonValue(std::int64_t i) : v_(i) {}
    JsonValue(std::uint64_t u) : v_(static_cast<std::int64_t>(u)), unsignedBig_(u > INT64_MAX) {}
    JsonValue(double d) : v_(d) {}
    JsonValue(float f) : v_(f) {}
    JsonValue(const char* s) : v_(std::string(s)) {}
    JsonValue(std::string s) : v_(std::move(s)) {}
    JsonValue(JsonList l) : v_(std::move(l)) {}
    JsonValue(JsonMap m) : v_(std::move(m)) {}

    bool IsNone() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsBool() const { return std::holds_alternative<bool>(v_); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(v_); }
    bool IsReal() const { return std::holds_alternative<double>(v_) || std::holds_alternative<float>(v_); }
    bool IsNumber() const { return IsInteger() || IsReal(); }
    bool IsString() const { return std::holds_alternative<std::string>(v_); }
    bool IsList() const { return std::holds_alternative<JsonList>(v_); }
    bool IsMap() const { return std::holds_alternative<JsonMap>(v_); }

    bool AsBool() const { return std::get<bool>(v_); }
    std::int64_t AsInteger() const { return std::get<std::int64_t>(v_); }
    double AsReal() const; // a real or an integer
    const std::string& AsString() const { return std::get<std::string>(v_); }
    const JsonList& AsList() const { return std::get<JsonList>(v_); }
    JsonList& AsList() { return std::get<JsonList>(v_); }
    const JsonMap& AsMap() const { return std::get<JsonMap>(v_); }
    JsonMap& AsMap() { return std::get<JsonMap>(v_); }

    // A member of a map by name, or null (also when this is no map).
    const JsonValue* Find(std::string_view name) const;
    // Sets a member of a map, replacing one of the same name in its place; makes this a map when it is none.
    void Set(std::string name, JsonValue value);

    const Storage& Get() const { return v_; }
    bool IsUnsignedBeyondSigned() const { return unsignedBig_; }
    bool operator==(const JsonValue& o) const { return v_ == o.v_; }

private:
    Storage v_;
    bool unsignedBig_ = false; // an unsigned 64-bit value above the signed range, written as unsigned
};

namespace Json {
// The first value in the text, or none when it holds no readable value; whatever follows it is ignored. Malformed
// text never throws: an object or list that is cut short or broken is none, an unreadable number is 0.
JsonValue Deserialize(std::string_view text);
// Compact text, without white space; texts are escaped to plain ASCII.
std::string Serialize(const JsonValue& value);
} // namespace Json

} // namespace Mirrowen::Core
