// Feeds arbitrary text to the game's own lenient JSON reader and writes back what it read. Nothing may crash, hang or
// exhaust the stack, whatever the nesting; what is read nests no deeper than the limit, and its text neither.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/json.hpp"
#include "engine/reflect/json_depth.hpp"

using namespace Mirrowen;

namespace {

// How deeply the lists and maps of a value nest, walked without recursion.
int Depth(const Core::JsonValue& root) {
    int deepest = 0;
    std::vector<std::pair<const Core::JsonValue*, int>> open{{&root, 0}};
    while (!open.empty()) {
        const auto [value, depth] = open.back();
        open.pop_back();
        if (value->IsList()) {
            deepest = std::max(deepest, depth + 1);
            for (const Core::JsonValue& element : value->AsList())
                open.emplace_back(&element, depth + 1);
        } else if (value->IsMap()) {
            deepest = std::max(deepest, depth + 1);
            for (const auto& [name, member] : value->AsMap())
                open.emplace_back(&member, depth + 1);
        }
    }
    return deepest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Core::JsonValue value = Core::Json::Deserialize(text);
    const std::string written = Core::Json::Serialize(value);
    if (Depth(value) > Engine::MaxJsonDepth || Engine::JsonNesting(written) > Engine::MaxJsonDepth)
        __builtin_trap();
    // What was written reads again as a value of the same kind.
    const Core::JsonValue again = Core::Json::Deserialize(written);
    if (again.IsList() != value.IsList() || again.IsMap() != value.IsMap() || again.IsString() != value.IsString())
        __builtin_trap();
    return 0;
}
