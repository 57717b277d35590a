// Sprites from files and from emoji, named after their source so that logic can read the name.
//
// "emoji:🍎" draws that emoji from the colour emoji font at 128 pixels. SVG files are rasterised at twice their size
// and drawn at twice the pixels per unit, so that they stay sharp on large screens.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/render/sprite.hpp"

namespace Mirrowen::Engine {

// A PNG, JPEG or SVG file, or "emoji:..."; null, with an error logged, when it cannot be read.
Sprite* LoadSprite(std::string_view source, float pixelsPerUnit = 100);
// An SVG document held in memory.
Sprite* SpriteFromSvg(std::string_view svg, std::string name, float pixelsPerUnit = 100);
// The emoji at 128 x 128 pixels, drawn by a worker as pictures are (Texture::DrawLater); false when there is no
// emoji font or no emoji.
bool RasterizeEmoji(std::string_view emoji, Texture& out);

// Starts drawing the picture a scene names ("art/ui/boot/sun") as its sprite's load would, for that load to take
// (Texture::DrawFileAhead); nothing unless it is an SVG picture. May be called from any thread.
void DrawSpriteAhead(const std::filesystem::path& content, std::string_view name);

} // namespace Mirrowen::Engine
