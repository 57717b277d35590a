// Text drawn into a texture, white on transparent, for the world text renderer to tint.
#pragma once

#include <string>

#include "engine/render/texture.hpp"

namespace Mirrowen::Engine {

struct TextRasterRequest {
    std::string fontPath;
    int pixelSize = 32;
    bool bold = false, italic = false;
    int alignment = 0; // 0 left, 1 centre, 2 right
    std::string text;  // UTF-8; lines split at '\n'
};

bool RasterizeText(const TextRasterRequest& request, Texture& out);

} // namespace Mirrowen::Engine
