/*
 * Measures bracket depth in raw JSON text and supplies the message for text past the limit.
 */
#include "engine/reflect/json_depth.hpp"

namespace Mirrowen::Engine {

int JsonNesting(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so an escaped quote does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // "[[],[]]" gives 2: the second inner array only reaches the old maximum again.
            if (++depth > deepest) {
                deepest = depth;
                if (deepest > limit)
                    return deepest;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

std::string_view JsonTooDeepText() {
    static_assert(MaxJsonDepth == 64, "the text names the depth");
    return "the JSON nests deeper than 64 levels";
}

} // namespace Mirrowen::Engine
