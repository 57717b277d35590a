#include "engine/render/sprite_loading.hpp"

#include <filesystem>

#include "engine/log/log.hpp"

namespace Mirrowen::Engine {

namespace {
constexpr float SvgScale = 2;
}

Sprite* SpriteFromSvg(std::string_view svg, std::string name, float pixelsPerUnit) {
    auto* t = new Texture();
    t->SetName(name);
    const auto* b = reinterpret_cast<const std::uint8_t*>(svg.data());
    if (!t->LoadImage({b, svg.size()}, SvgScale))
        return nullptr;
    Sprite* s = Sprite::Create(t, pixelsPerUnit * SvgScale);
    s->SetName(std::move(name));
    return s;
}

Sprite* LoadSprite(std::string_view source, float pixelsPerUnit) {
    constexpr std::string_view emoji = "emoji:";
    if (source.starts_with(emoji)) {
        auto* t = new Texture();
        t->SetName(std::string(source));
        if (!RasterizeEmoji(source.substr(emoji.size()), *t))
            return nullptr;
        Sprite* s = Sprite::Create(t, pixelsPerUnit);
        s->SetName(std::string(source));
        return s;
    }
    const std::filesystem::path path(source);
    const bool svg = path.extension() == ".svg";
    auto* t = new Texture();
    t->SetName(path.stem().string());
    if (!t->LoadFile(path.string(), svg ? SvgScale : 1))
        return nullptr;
    Sprite* s = Sprite::Create(t, svg ? pixelsPerUnit * SvgScale : pixelsPerUnit);
    s->SetName(path.stem().string());
    return s;
}

} // namespace Mirrowen::Engine
