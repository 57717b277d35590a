#include "saving/sharing/shipped_assets.hpp"

#include <stdexcept>

#include "engine/audio/audio_clip.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/assets.hpp"

namespace Mirrowen::Core {

std::int32_t ShippedAssetHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (const char c : std::string_view("sprite:"))
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    for (const char c : name)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h == 0 ? 1 : static_cast<std::int32_t>(h);
}

const TaggedSerialization::ResourcesContainer* ShippedAssets() {
    static TaggedSerialization::ResourcesContainer container;
    container = {};
    Engine::Assets::ForEachLoaded([](std::string_view name, Engine::Object& asset) {
        if (!dynamic_cast<Engine::Sprite*>(&asset) && !dynamic_cast<Engine::AudioClip*>(&asset) &&
            !dynamic_cast<Engine::SceneObject*>(&asset))
            return;
        try {
            container.Add(asset, ShippedAssetHash(name));
        } catch (const std::invalid_argument&) {
            // Two names on one hash: the second asset simply is not restored by number.
        }
    });
    return &container;
}

} // namespace Mirrowen::Core
