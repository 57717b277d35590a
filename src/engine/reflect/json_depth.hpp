// How deeply JSON text may nest when it comes from outside the program: a host, a server, a file another app or a
// damaged disk may have written. Deeper text is refused whole, before any reader or writer could recurse into it, so
// that no answer can exhaust the stack however it is built.
#pragma once

#include <string_view>

namespace Mirrowen::Engine {

// Objects and arrays inside one another, the outermost counting 1. Far deeper than any record of the game.
inline constexpr int MaxJsonDepth = 64;

// How deeply the objects and arrays of the text nest (strings are skipped, so brackets inside them do not count), in
// one pass without recursion; the count stops as soon as it passes `limit`. Exact for well-formed JSON.
int JsonNesting(std::string_view text, int limit = MaxJsonDepth);

// The error text for text that nests deeper than MaxJsonDepth.
std::string_view JsonTooDeepText();

} // namespace Mirrowen::Engine
