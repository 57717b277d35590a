/*
 * Numbers loaded sprites by their names and lists them in one static container, which every call
 * of ShippedPictures empties and fills again.
 */
#include "saving/sharing/shipped_pictures.hpp"

#include <stdexcept>

#include "engine/render/sprite.hpp"
#include "engine/scene/assets.hpp"

namespace Mirrowen::Core {

std::int32_t ShippedPictureHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (const char c : std::string_view("sprite:"))
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    for (const char c : name)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // The container refuses hash 0, so a name that comes out as 0 takes 1.
    return h == 0 ? 1 : static_cast<std::int32_t>(h);
}

const TaggedSerialization::ResourcesContainer* ShippedPictures() {
    static TaggedSerialization::ResourcesContainer container;
    container = {};
    Engine::Assets::ForEachLoaded([](std::string_view name, Engine::Object& asset) {
        // Names that were loaded as sounds or other kinds of asset are passed over.
        if (!dynamic_cast<Engine::Sprite*>(&asset))
            return;
        try {
            container.Add(asset, ShippedPictureHash(name));
        } catch (const std::invalid_argument&) {
            // Two names on one hash: the second picture simply is not restored by number.
        }
    });
    return &container;
}

} // namespace Mirrowen::Core
