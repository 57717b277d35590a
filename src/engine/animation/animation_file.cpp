/*
 * Turns YAML text into clips and controllers in two passes. YamlReader pulls libyaml's events and
 * builds a tree of YamlNode values that own their text; Read then walks that tree beside the
 * registered type description and writes each value to its address, calling itself through structs
 * and lists. No field of a clip or controller is named in this code, so the registration alone
 * decides what can be read. The first mistake ends the reading: Fail throws with the line kept in
 * the node.
 */
#include "engine/animation/animation_file.hpp"

#include <yaml.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/reflect/type_info.hpp"
#include "engine/reflect/value_type_of.hpp"

namespace Mirrowen::Engine {
namespace {

// Declared ahead because a node holds fields and a field holds a node; std::vector accepts the
// incomplete type as a member.
struct YamlField;

// A mapping's entries are a struct of their own rather than a std::pair, which needs the node complete.
struct YamlNode {
    enum Kind { Scalar, Sequence, Mapping } kind = Scalar;
    std::string text;
    std::vector<YamlNode> items;   // a sequence's
    std::vector<YamlField> fields; // a mapping's
    // Counted from zero, as libyaml's marks are; Fail adds the one.
    std::size_t line = 0;
};

struct YamlField {
    std::string name;
    YamlNode value;
};

[[noreturn]] void Fail(std::size_t line, const std::string& what) {
    throw std::runtime_error("line " + std::to_string(line + 1) + ": " + what);
}

class YamlReader {
public:
    // libyaml keeps a pointer to the text rather than a copy, so the text must outlive the reader.
    explicit YamlReader(std::string_view text) {
        yaml_parser_initialize(&parser_);
        yaml_parser_set_input_string(&parser_, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    }
    ~YamlReader() { yaml_parser_delete(&parser_); }
    // A copy would share the parser's buffers, and the two destructors would free them twice.
    YamlReader(const YamlReader&) = delete;

    // Gives the root node of the first document and reads no further. Empty text has no document
    // start event, so it fails at the second Expect.
    YamlNode Document() {
        Expect(YAML_STREAM_START_EVENT);
        Expect(YAML_DOCUMENT_START_EVENT);
        yaml_event_t e = Next();
        return Node(e);
    }

private:
    yaml_event_t Next() {
        yaml_event_t e;
        if (!yaml_parser_parse(&parser_, &e))
            Fail(parser_.problem_mark.line, parser_.problem ? parser_.problem : "unreadable YAML");
        return e;
    }
    void Expect(yaml_event_type_t type) {
        yaml_event_t e = Next();
        // Type and line are taken out first, and the event is deleted before Fail can throw, so a
        // failure leaks nothing.
        const bool ok = e.type == type;
        const std::size_t line = e.start_mark.line;
        yaml_event_delete(&e);
        if (!ok)
            Fail(line, "unexpected YAML structure");
    }
    // Takes ownership of the event.
    YamlNode Node(yaml_event_t& e) {
        YamlNode n;
        n.line = e.start_mark.line;
        const yaml_event_type_t type = e.type;
        if (type == YAML_SCALAR_EVENT)
            n.text.assign(reinterpret_cast<const char*>(e.data.scalar.value), e.data.scalar.length);
        // Deleted before the children are read, as a nested Node may throw and the event would
        // then leak. The type, line and text needed below are already copied.
        yaml_event_delete(&e);
        switch (type) {
        case YAML_SCALAR_EVENT:
            return n;
        case YAML_SEQUENCE_START_EVENT:
            n.kind = YamlNode::Sequence;
            // The end event owns no memory, so it is dropped without a delete.
            for (yaml_event_t item = Next(); item.type != YAML_SEQUENCE_END_EVENT; item = Next())
                n.items.push_back(Node(item));
            return n;
        case YAML_MAPPING_START_EVENT:
            n.kind = YamlNode::Mapping;
            for (yaml_event_t key = Next(); key.type != YAML_MAPPING_END_EVENT; key = Next()) {
                YamlNode k = Node(key);
                if (k.kind != YamlNode::Scalar)
                    Fail(k.line, "a key must be a plain name");
                yaml_event_t value = Next();
                // Entries keep the order of the text, and a name given twice is kept twice;
                // ReadStruct applies them in turn, so the later value is written over the earlier.
                n.fields.push_back({std::move(k.text), Node(value)});
            }
            return n;
        default:
            Fail(n.line, "aliases and anchors are not used here");
        }
    }
    yaml_parser_t parser_;
};

float Number(const YamlNode& n) {
    if (n.kind != YamlNode::Scalar)
        Fail(n.line, "a number was expected");
    try {
        // stof stops at the first character it cannot use, so the count must cover the whole text:
        // "1.5s" uses 3 of 4 characters and is refused. Empty or out-of-range text makes stof
        // throw, which ends in the same message.
        std::size_t used = 0;
        const float v = std::stof(n.text, &used);
        if (used == n.text.size())
            return v;
    } catch (const std::exception&) {}
    Fail(n.line, "\"" + n.text + "\" is not a number");
}

void Read(const ValueType& type, void* at, const YamlNode& n);

// A struct is a mapping of its fields by name, or a list of them in order.
void ReadStruct(const TypeInfo& t, void* at, const YamlNode& n) {
    const auto fields = t.Fields();
    if (n.kind == YamlNode::Sequence) {
        if (n.items.size() > fields.size())
            Fail(n.line, t.Name() + " has only " + std::to_string(fields.size()) + " fields");
        // A shorter list fills the leading fields and leaves the others untouched: two items for a
        // struct of four fields write the first two.
        for (std::size_t i = 0; i < n.items.size(); ++i)
            Read(*fields[i]->type, fields[i]->address(at), n.items[i]);
        return;
    }
    if (n.kind != YamlNode::Mapping)
        Fail(n.line, "the fields of " + t.Name() + " were expected");
    for (const auto& [name, value] : n.fields) {
        const FieldInfo* f = t.FindField(name);
        if (!f) {
            std::vector<std::string_view> names;
            for (const FieldInfo* g : fields)
                names.push_back(g->name);
            const std::string near = NearestName(name, names);
            Fail(value.line, t.Name() + " has no field \"" + name + "\"" +
                                 (near.empty() ? std::string() : "; did you mean \"" + near + "\"?"));
        }
        Read(*f->type, f->address(at), value);
    }
}

void ReadFloats(float* out, int count, const YamlNode& n, const char* names) {
    if (n.kind == YamlNode::Sequence) {
        if (n.items.size() > static_cast<std::size_t>(count))
            Fail(n.line, "too many numbers");
        for (std::size_t i = 0; i < n.items.size(); ++i)
            out[i] = Number(n.items[i]);
        return;
    }
    if (n.kind == YamlNode::Mapping) {
        for (const auto& [name, value] : n.fields) {
            // strchr also matches the terminating zero, whose offset equals count, and the check
            // below turns that away. In "rgba" the name "b" stands at offset 2 and so writes
            // out[2].
            const char* at = name.size() == 1 ? std::strchr(names, name[0]) : nullptr;
            if (!at || at - names >= count)
                Fail(value.line, "no part \"" + name + "\"");
            out[at - names] = Number(value);
        }
        return;
    }
    Fail(n.line, "a list of numbers was expected");
}

void Read(const ValueType& type, void* at, const YamlNode& n) {
    switch (type.kind) {
    case ValueKind::Bool:
        // A list or mapping has empty text, so this refuses it too without a look at the kind.
        if (n.text != "true" && n.text != "false")
            Fail(n.line, "true or false was expected");
        *static_cast<bool*>(at) = n.text == "true";
        return;
    case ValueKind::Float:
        *static_cast<float*>(at) = Number(n);
        return;
    case ValueKind::Double:
        *static_cast<double*>(at) = Number(n);
        return;
    case ValueKind::String:
        if (n.kind != YamlNode::Scalar)
            Fail(n.line, "a text was expected");
        *static_cast<std::string*>(at) = n.text;
        return;
    case ValueKind::Enum: {
        std::int64_t v = 0;
        const EnumInfo* e = type.enumeration ? type.enumeration() : nullptr;
        if (!e || !e->ValueOf(n.text, v))
            Fail(n.line, "\"" + n.text + "\" is not one of the names of " + (e ? e->name : std::string("it")));
        WriteInteger(type, at, v);
        return;
    }
    case ValueKind::Vec2:
        ReadFloats(static_cast<float*>(at), 2, n, "xy");
        return;
    case ValueKind::Vec3:
        ReadFloats(static_cast<float*>(at), 3, n, "xyz");
        return;
    case ValueKind::Vec4:
        ReadFloats(static_cast<float*>(at), 4, n, "xyzw");
        return;
    case ValueKind::Color:
        ReadFloats(static_cast<float*>(at), 4, n, "rgba");
        return;
    case ValueKind::Struct:
        if (const TypeInfo* t = type.target ? type.target() : nullptr) {
            ReadStruct(*t, at, n);
            return;
        }
        // A struct type without a description leaves the switch and ends in the failure at the
        // bottom.
        break;
    case ValueKind::List:
        if (n.kind != YamlNode::Sequence)
            Fail(n.line, "a list was expected");
        // Sized first, so that element_at has an element to give for each item.
        type.resize(at, n.items.size());
        for (std::size_t i = 0; i < n.items.size(); ++i)
            Read(*type.element, type.element_at(at, i), n.items[i]);
        return;
    default:
        if (type.IsInteger()) {
            const float v = Number(n);
            WriteInteger(type, at, static_cast<std::int64_t>(v));
            return;
        }
        break;
    }
    Fail(n.line, std::string("a value of type ") + type.cppName + " cannot be written here");
}

template <class T>
T ReadAs(std::string_view yaml) {
    YamlReader reader(yaml);
    const YamlNode root = reader.Document();
    // Starts from the type's own defaults, which fields absent from the text keep.
    T value{};
    Read(ValueTypeOf<T>(), &value, root);
    return value;
}

} // namespace

AnimationClip ReadAnimationClip(std::string_view yaml) {
    return ReadAs<AnimationClip>(yaml);
}

AnimatorController ReadAnimatorController(std::string_view yaml) {
    return ReadAs<AnimatorController>(yaml);
}

} // namespace Mirrowen::Engine
