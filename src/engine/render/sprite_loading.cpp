#include "engine/render/sprite_loading.hpp"

#include <filesystem>

#include "engine/log/log.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/assets.hpp"

namespace Mirrowen::Engine {

namespace {
// Drawn at a quarter more than their size (a unit is 100 pixels of a picture, and a room 7.68 units high): sharp on
// screens of up to about 960 lines, and soft only a little beyond, for a house whose pictures fit in memory.
constexpr float SvgScale = 1.25f;
} // namespace

Sprite* SpriteFromSvg(std::string_view svg, std::string name, float pixelsPerUnit) {
    auto* t = new Texture();
    t->SetName(name);
    const auto* b = reinterpret_cast<const std::uint8_t*>(svg.data());
    float scale = 1;
    if (!t->LoadImage({b, svg.size()}, SvgScale, &scale))
        return nullptr;
    Sprite* s = Sprite::Create(t, pixelsPerUnit * scale);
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
    float scale = 1;
    if (!t->LoadFile(path.string(), svg ? SvgScale : 1, &scale))
        return nullptr;
    Sprite* s = Sprite::Create(t, pixelsPerUnit * scale);
    s->SetName(path.stem().string());
    return s;
}

namespace {
// Scenes name sprites by their path in the content folder without the ending ("art/house/kitchen/fridge"), or as
// "emoji:🍎".
Object* LoadSpriteAsset(const TypeInfo&, const std::filesystem::path& content, std::string_view name,
                        std::string& error) {
    if (name.starts_with("emoji:")) {
        Sprite* s = LoadSprite(name);
        if (!s)
            error = "no emoji " + std::string(name.substr(6));
        return s;
    }
    std::error_code ec;
    for (const char* ending : {".svg", ".png", ".jpg"}) {
        const auto file = content / (std::string(name) + ending);
        if (!std::filesystem::is_regular_file(file, ec))
            continue;
        Sprite* s = LoadSprite(file.string());
        if (!s)
            error = "the picture " + file.string() + " is damaged";
        return s;
    }
    error = "no picture " + std::string(name) + " (.svg, .png or .jpg)";
    return nullptr;
}
const AssetLoaderRegistration spriteLoader{typeid(Sprite), &LoadSpriteAsset};
} // namespace

void DrawSpriteAhead(const std::filesystem::path& content, std::string_view name) {
    // The load looks for the SVG picture first, so a name that has one is drawn from it.
    if (!name.starts_with("emoji:"))
        Texture::DrawFileAhead((content / (std::string(name) + ".svg")).string(), SvgScale);
}

} // namespace Mirrowen::Engine
