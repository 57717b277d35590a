// Textures as content: a field that holds a texture names a picture as a sprite field does ("art/roads/atlas" is
// content/art/roads/atlas.svg, .png or .jpg), and gets the picture itself, for a material or a mesh to draw.
#include <filesystem>

#include "engine/render/texture.hpp"
#include "engine/scene/assets.hpp"

namespace Mirrowen::Engine {

namespace {
constexpr float SvgScale = 1.25f; // as sprites are drawn

Object* LoadTextureAsset(const TypeInfo&, const std::filesystem::path& content, std::string_view name,
                         std::string& error) {
    std::error_code ec;
    for (const char* ending : {".svg", ".png", ".jpg"}) {
        const auto file = content / (std::string(name) + ending);
        if (!std::filesystem::is_regular_file(file, ec))
            continue;
        auto* t = new Texture();
        t->SetName(file.stem().string());
        float scale = 1;
        if (!t->LoadFile(file.string(), std::string_view(ending) == ".svg" ? SvgScale : 1, &scale)) {
            error = "the picture " + file.string() + " is damaged";
            return nullptr;
        }
        return t;
    }
    error = "no picture " + std::string(name) + " (.svg, .png or .jpg)";
    return nullptr;
}
const AssetLoaderRegistration textureLoader{typeid(Texture), &LoadTextureAsset};
} // namespace

} // namespace Mirrowen::Engine
