// Reads content text into values of registered types, field by field, collecting every mistake with its place.
//
// Numbers, text, true/false; vectors as [x, y] or [x, y, z]; colours as [r, g, b], [r, g, b, a] or "#rrggbb(aa)";
// enumerations by name (flags as a list of names); lists; structs and plain classes as maps of their fields;
// optionals and plain classes as null when absent. References go to a handler, since only the caller knows what a
// path means where it stands.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/type_info.hpp"
#include "engine/scene/content_issue.hpp"
#include "engine/scene/text_tree.hpp"

namespace Mirrowen::Engine {

class Object;
class RefBase;

// The place of a value for messages: "NightLamp.colours[2].r", as a chain of parts on the stack.
struct ValuePlace {
    const ValuePlace* up = nullptr;
    std::string_view name;
    long index = -1;
    std::string Text() const;
};

class ValueReader {
public:
    using RefHandler =
        std::function<void(const TextNode& node, const ValueType& type, RefBase& at, const ValuePlace& place)>;

    ValueReader(ContentIssues& issues, RefHandler refs) : issues_(issues), refs_(std::move(refs)) {}

    // Reads one value; false (with an issue added) when the node does not fit the type.
    bool Read(const TextNode& node, const ValueType& type, void* at, const ValuePlace& place);
    // Reads a map of field values into an object (or, with `object` null, a struct at `at`). A behaviour's map may
    // also hold `enabled`, handed back through `enabled`.
    void ReadFields(const TextNode& map, const TypeInfo& type, Object* object, void* at, const ValuePlace& place,
                    std::optional<bool>* enabled = nullptr);

    void Issue(const TextNode& node, std::string message);
    // When set, a template's `$parameter` passes unread, for checking a template on its own.
    void SetParametersPass(bool pass) { parametersPass_ = pass; }
    ContentIssues& Issues() { return issues_; }

private:
    bool Expected(const TextNode& node, const ValuePlace& place, std::string_view what);
    bool ReadFloats(const TextNode& node, float* out, int min, int max, const ValuePlace& place, std::string_view what);

    ContentIssues& issues_;
    RefHandler refs_;
    bool parametersPass_ = false;
};

// " (nearest: glow)", or empty when no candidate is near.
std::string NearestSuffix(std::string_view name, const std::vector<std::string_view>& candidates,
                          std::string_view prefix = {});

} // namespace Mirrowen::Engine
