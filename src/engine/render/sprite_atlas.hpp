// Packs sprites into one texture so that they draw together in one batch. The sprites themselves are moved onto the
// atlas: every renderer that shows them keeps its reference and draws from the atlas from then on.
#pragma once

#include <span>

#include "engine/render/sprite.hpp"

namespace Mirrowen::Engine {

class SpriteAtlas {
public:
    // Packs what fits into a square texture of at most maxSize pixels a side, tallest first, with a border of
    // repeated edge pixels so that filtering does not bleed between neighbours. Sprites whose pixels cannot be read,
    // or that do not fit, stay as they were. Returns the atlas texture (null when nothing was packed).
    static Texture* Pack(std::span<Sprite* const> sprites, int maxSize = 2048);
};

} // namespace Mirrowen::Engine
