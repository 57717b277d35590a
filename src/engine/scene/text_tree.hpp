// Content text as a tree of maps, lists and scalars that remember their file and line, so that every later mistake
// can say where it is. Parsed from YAML.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Mirrowen::Engine {

// Files are named by a small number; the table lives as long as the program.
std::uint32_t InternFileName(std::string_view name);
const std::string& FileNameOf(std::uint32_t file);

struct TextNode {
    enum class Kind : std::uint8_t { Scalar, Map, List };
    Kind kind = Kind::Scalar;
    bool quoted = false; // a quoted scalar is always text: "null", "$x" and "true" stay as written
    std::uint32_t file = 0;
    std::uint32_t line = 0;
    std::string text;
    std::vector<TextNode> items; // a map holds key, value, key, value...

    bool IsMap() const { return kind == Kind::Map; }
    bool IsList() const { return kind == Kind::List; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    // Empty, "~" or "null", unquoted.
    bool IsNull() const { return kind == Kind::Scalar && !quoted && (text.empty() || text == "~" || text == "null"); }
    // A map's value by key, or null.
    const TextNode* Get(std::string_view key) const;
    TextNode* Get(std::string_view key);
    std::size_t PairCount() const { return items.size() / 2; }
    const TextNode& Key(std::size_t pair) const { return items[pair * 2]; }
    const TextNode& Value(std::size_t pair) const { return items[pair * 2 + 1]; }
    const std::string& FileName() const { return FileNameOf(file); }
    // A short form of the node for messages: the scalar, or "a map" / "a list".
    std::string Describe() const;
};

// The node a registered field path names within a component's fields ("states[1].transitions[0].to"), or the
// deepest node on the way that the text writes, so that a mistake about a field left out points at its owner.
const TextNode& NodeAtFieldPath(const TextNode& fields, std::string_view path);

// The first document of a YAML text; an empty text is a null scalar. Throws ContentError when it is malformed.
TextNode ParseText(std::string_view text, std::uint32_t file);
// Throws ContentError when the file cannot be read or is malformed. A file parsed ahead (below) is read no more: its
// tree is taken, once, or waited for while it is still being parsed.
TextNode ParseFile(const std::filesystem::path& path, std::uint32_t file);

// Parses a file now, on the calling thread, and keeps its tree for the first ParseFile of the same path and file
// name, which may come on another thread. A file that cannot be read or is malformed keeps nothing: that ParseFile
// then reads it itself and reports what is wrong. Returns the tree's scalar values in order, each with the key it
// stands under ("" in a list), so that whoever reads ahead can tell what other files it names; nothing when no tree
// was kept, or when the path was parsed ahead already.
std::vector<std::pair<std::string, std::string>> ParseAhead(const std::filesystem::path& path, std::uint32_t file);
// Drops the trees parsed ahead that nobody took.
void ForgetParsedAhead();

} // namespace Mirrowen::Engine
