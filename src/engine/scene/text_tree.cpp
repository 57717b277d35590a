/*
 * Turns YAML text into a tree of nodes that carry their file and line, and finds nodes in it by
 * key or field path. File names are interned as small numbers, which the nodes hold in place of
 * strings. A file may be parsed ahead of its use: ParseAhead leaves the tree in a shared table
 * under its path, and ParseFile takes it from there, waits for it, or parses the file itself. Both
 * tables are shared by all threads, each behind its own mutex.
 */
#include "engine/scene/text_tree.hpp"

#include <yaml.h>

#include <condition_variable>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include "engine/scene/content_issue.hpp"

namespace Mirrowen::Engine {

namespace {
// The id is the index into `names`. A deque keeps its elements in place as it grows at the end, so
// a reference from FileNameOf stays valid after the lock is gone. Index 0 is the empty name, so
// the first real file gets id 1.
struct FileTable {
    std::mutex mutex;
    std::deque<std::string> names{""};
    std::map<std::string, std::uint32_t, std::less<>> ids;
};
FileTable& Files() {
    static FileTable table;
    return table;
}
} // namespace

std::uint32_t InternFileName(std::string_view name) {
    FileTable& t = Files();
    std::lock_guard lock(t.mutex);
    if (auto it = t.ids.find(name); it != t.ids.end())
        return it->second;
    const auto id = static_cast<std::uint32_t>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(std::string(name), id);
    return id;
}

const std::string& FileNameOf(std::uint32_t file) {
    FileTable& t = Files();
    std::lock_guard lock(t.mutex);
    // An id that was never given out yields the empty name.
    return file < t.names.size() ? t.names[file] : t.names[0];
}

const TextNode* TextNode::Get(std::string_view key) const {
    if (kind != Kind::Map)
        return nullptr;
    // A map keeps its keys and values in turn: `{a: 1, b: 2}` is a, 1, b, 2, so the value sits one
    // past its key. With a duplicate key the first one wins.
    for (std::size_t i = 0; i + 1 < items.size(); i += 2)
        if (items[i].text == key)
            return &items[i + 1];
    return nullptr;
}

TextNode* TextNode::Get(std::string_view key) {
    return const_cast<TextNode*>(static_cast<const TextNode*>(this)->Get(key));
}

// Follows a path such as `items[2].name` as far as the tree goes and returns the last node
// reached, never null. If `items` has only two entries, the result is the `items` list itself,
// whose line is still near the place meant.
const TextNode& NodeAtFieldPath(const TextNode& fields, std::string_view path) {
    const TextNode* at = &fields;
    while (!path.empty()) {
        const std::size_t end = path.find_first_of(".[");
        const std::string_view name = path.substr(0, end);
        path = end == std::string_view::npos ? std::string_view() : path.substr(end);
        // The name is empty when an index follows an index, as at `[0]` in `grid[1][0]`.
        if (!name.empty()) {
            const TextNode* next = at->IsMap() ? at->Get(name) : nullptr;
            if (!next)
                return *at;
            at = next;
        }
        if (path.starts_with('[')) {
            const std::size_t close = path.find(']');
            std::size_t index = 0;
            for (const char c : path.substr(1, close - 1))
                index = index * 10 + static_cast<std::size_t>(c - '0');
            path = close == std::string_view::npos ? std::string_view() : path.substr(close + 1);
            if (!at->IsList() || index >= at->items.size())
                return *at;
            at = &at->items[index];
        }
        if (path.starts_with('.'))
            path.remove_prefix(1);
    }
    return *at;
}

std::string TextNode::Describe() const {
    switch (kind) {
    case Kind::Map:
        return "a map";
    case Kind::List:
        return "a list";
    default:
        return IsNull() ? "nothing" : "`" + text + "`";
    }
}

namespace {
// Builds the tree from the parser's events, with the unfinished maps and lists on a stack. For `a:
// [1, 2]` the map is opened and gets `a`, then the list is opened and gets 1 and 2; its end moves
// it into the map, and the map's end makes that the root.
class TreeBuilder {
public:
    TreeBuilder(std::string_view text, std::uint32_t file) : file_(file) {
        yaml_parser_initialize(&parser_);
        // The parser reads from the caller's text without copying it, so the text must outlive
        // Run.
        yaml_parser_set_input_string(&parser_, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    }
    ~TreeBuilder() { yaml_parser_delete(&parser_); }
    TreeBuilder(const TreeBuilder&) = delete;

    TextNode Run() {
        TextNode root;
        root.file = file_;
        root.line = 1;
        bool haveRoot = false;
        for (;;) {
            yaml_event_t event;
            if (!yaml_parser_parse(&parser_, &event))
                Fail();
            const yaml_event_type_t type = event.type;
            // The parser counts lines from 0, the nodes from 1.
            const auto line = static_cast<std::uint32_t>(event.start_mark.line + 1);
            switch (type) {
            case YAML_SCALAR_EVENT: {
                TextNode n = Node(TextNode::Kind::Scalar, line);
                n.text.assign(reinterpret_cast<const char*>(event.data.scalar.value), event.data.scalar.length);
                // Block text counts as quoted too; only a plain scalar does not.
                n.quoted = event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE;
                Remember(event.data.scalar.anchor, n);
                Place(std::move(n), root, haveRoot);
                break;
            }
            case YAML_SEQUENCE_START_EVENT:
            case YAML_MAPPING_START_EVENT: {
                const bool map = type == YAML_MAPPING_START_EVENT;
                yaml_char_t* anchor = map ? event.data.mapping_start.anchor : event.data.sequence_start.anchor;
                open_.push_back({Node(map ? TextNode::Kind::Map : TextNode::Kind::List, line),
                                 anchor ? std::string(reinterpret_cast<const char*>(anchor)) : std::string()});
                break;
            }
            case YAML_SEQUENCE_END_EVENT:
            case YAML_MAPPING_END_EVENT: {
                // Taken off the stack first, so that Place puts it into its parent. Its anchor is
                // known only from here on, so an alias inside the node to itself is an error and
                // no tree can contain itself.
                Open done = std::move(open_.back());
                open_.pop_back();
                if (!done.anchor.empty())
                    anchors_[done.anchor] = done.node;
                Place(std::move(done.node), root, haveRoot);
                break;
            }
            case YAML_ALIAS_EVENT: {
                const std::string name(reinterpret_cast<const char*>(event.data.alias.anchor));
                auto it = anchors_.find(name);
                if (it == anchors_.end()) {
                    // The throw skips the delete below, so the event is freed here.
                    yaml_event_delete(&event);
                    throw ContentError({FileNameOf(file_), static_cast<int>(line), "no anchor &" + name});
                }
                // Each alias gets a copy of its own, which keeps the lines of the anchored text.
                Place(TextNode(it->second), root, haveRoot);
                break;
            }
            default:
                break;
            }
            yaml_event_delete(&event);
            // Only the first document counts.
            if (type == YAML_STREAM_END_EVENT || type == YAML_DOCUMENT_END_EVENT)
                break;
        }
        return root;
    }

private:
    struct Open {
        TextNode node;
        std::string anchor;
    };

    TextNode Node(TextNode::Kind kind, std::uint32_t line) const {
        TextNode n;
        n.kind = kind;
        n.file = file_;
        n.line = line;
        return n;
    }

    void Remember(yaml_char_t* anchor, const TextNode& n) {
        if (anchor)
            anchors_[reinterpret_cast<const char*>(anchor)] = n;
    }

    void Place(TextNode n, TextNode& root, bool& haveRoot) {
        if (open_.empty()) {
            root = std::move(n);
            haveRoot = true;
        } else {
            open_.back().node.items.push_back(std::move(n));
        }
    }

    [[noreturn]] void Fail() {
        const auto line =
            static_cast<int>((parser_.problem ? parser_.problem_mark.line : parser_.context_mark.line) + 1);
        std::string what = parser_.problem ? parser_.problem : "unreadable text";
        if (parser_.context)
            what = std::string(parser_.context) + ": " + what;
        throw ContentError({FileNameOf(file_), line, "malformed YAML: " + what});
    }

    yaml_parser_t parser_;
    std::uint32_t file_;
    std::vector<Open> open_;
    std::map<std::string, TextNode> anchors_;
};
} // namespace

TextNode ParseText(std::string_view text, std::uint32_t file) {
    return TreeBuilder(text, file).Run();
}

namespace {
std::string ReadWhole(const std::filesystem::path& path, std::uint32_t file) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ContentError({FileNameOf(file), 0, "cannot be read"});
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// The trees parsed ahead, by path, until taken. One being parsed is there already, not yet done.
struct ParsedAhead {
    // An entry is made with `done` false, which claims the path, and filled in once the parse
    // ends.
    struct Tree {
        std::uint32_t file = 0;
        bool done = false;
        std::unique_ptr<TextNode> root; // null once done when the file could not be parsed
    };
    std::mutex mutex;
    std::condition_variable finished;
    std::map<std::string, Tree, std::less<>> trees;
};
ParsedAhead& Ahead() {
    static ParsedAhead ahead;
    return ahead;
}
} // namespace

// A tree parsed ahead is handed out once and only for the same file id; a later read of the path
// parses the file again.
TextNode ParseFile(const std::filesystem::path& path, std::uint32_t file) {
    ParsedAhead& ahead = Ahead();
    {
        std::unique_lock lock(ahead.mutex);
        for (auto it = ahead.trees.find(path.native()); it != ahead.trees.end() && it->second.file == file;
             it = ahead.trees.find(path.native())) {
            if (!it->second.done) {
                // Waiting releases the mutex, and another reader may take the entry meanwhile, so
                // the loop looks the path up afresh.
                ahead.finished.wait(lock);
                continue;
            }
            std::unique_ptr<TextNode> root = std::move(it->second.root);
            ahead.trees.erase(it);
            if (root)
                return std::move(*root);
            // The parse ahead failed; parsing again below throws the error to this caller.
            break;
        }
    }
    return ParseText(ReadWhole(path, file), file);
}

namespace {
// Gathers the non-empty values with their keys: `{sound: hum, tags: [a, b]}` gives (sound, hum),
// ("", a) and ("", b), as list items have no key.
void CollectScalars(const TextNode& node, std::string_view key,
                    std::vector<std::pair<std::string, std::string>>& scalars) {
    if (node.IsScalar()) {
        if (!node.text.empty())
            scalars.emplace_back(key, node.text);
    } else if (node.IsMap()) {
        for (std::size_t i = 0; i < node.PairCount(); ++i)
            CollectScalars(node.Value(i), node.Key(i).text, scalars);
    } else {
        for (const TextNode& item : node.items)
            CollectScalars(item, "", scalars);
    }
}
} // namespace

std::vector<std::pair<std::string, std::string>> ParseAhead(const std::filesystem::path& path, std::uint32_t file) {
    ParsedAhead& ahead = Ahead();
    {
        std::lock_guard lock(ahead.mutex);
        // Check and claim are one step under the lock, so two threads never parse the same entry;
        // the parse itself runs unlocked.
        if (!ahead.trees.try_emplace(path.native(), ParsedAhead::Tree{file}).second)
            return {}; // parsed ahead already, or being parsed
    }
    std::unique_ptr<TextNode> root;
    try {
        root = std::make_unique<TextNode>(ParseText(ReadWhole(path, file), file));
    } catch (const ContentError&) {
        // Left for the reader to find and report.
    }
    std::vector<std::pair<std::string, std::string>> scalars;
    // Must come before the tree is stored, since a reader may take it as soon as the lock is
    // released.
    if (root)
        CollectScalars(*root, "", scalars);
    {
        std::lock_guard lock(ahead.mutex);
        ParsedAhead::Tree& tree = ahead.trees[path.native()];
        tree.root = std::move(root);
        tree.done = true;
    }
    // Readers of different paths share this one condition, so all are woken and each checks its
    // own.
    ahead.finished.notify_all();
    return scalars;
}

void ForgetParsedAhead() {
    ParsedAhead& ahead = Ahead();
    std::lock_guard lock(ahead.mutex);
    // Unfinished entries stay, because ParseAhead has yet to fill them and a reader may be
    // waiting.
    std::erase_if(ahead.trees, [](const auto& entry) { return entry.second.done; });
}

} // namespace Mirrowen::Engine
