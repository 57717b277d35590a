/*
 * Gives shipped assets numbers derived from their names and finds assets by those numbers.
 * ShippedAssets covers what is loaded at the time of the call, while ShippedPictureOfHash searches
 * the picture files on disk and loads the match. Both rely on ShippedAssetHash, so changing it
 * changes every number.
 */
#include "saving/sharing/shipped_assets.hpp"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unordered_map>

#include "engine/audio/audio_clip.hpp"
#include "engine/device/files.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/type_info.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/assets.hpp"

namespace Mirrowen::Core {

std::int32_t ShippedAssetHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    // The prefix goes in for clips and scene objects too. Bytes are taken as unsigned, so a name
    // beyond ASCII hashes the same whether char is signed or not.
    for (const char c : std::string_view("sprite:"))
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    for (const char c : name)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // No name gets 0, and values above 2147483647 come out negative.
    return h == 0 ? 1 : static_cast<std::int32_t>(h);
}

const TaggedSerialization::ResourcesContainer* ShippedAssets() {
    static TaggedSerialization::ResourcesContainer container;
    // Emptied and refilled on each call; a pointer from an earlier call refers to this same
    // container and sees the new contents.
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

Engine::Object* ShippedPictureOfHash(std::int32_t hash) {
    namespace fs = std::filesystem;
    // The names of the shipped pictures, read once: only their names, no picture is drawn for it.
    static const std::unordered_map<std::int32_t, std::string> names = [] {
        std::unordered_map<std::int32_t, std::string> found;
        const fs::path content = Engine::Folders::ShippedAssets();
        std::error_code error;
        // A missing folder sets error and leaves the map empty. An error on a single entry skips
        // that entry, as the next successful increment clears it; a failing increment ends the
        // walk.
        for (fs::recursive_directory_iterator it(content / "art", error), end; !error && it != end;
             it.increment(error)) {
            if (!it->is_regular_file(error) || it->path().extension() != ".svg")
                continue;
            // art/ui/door.svg below the content folder becomes art/ui/door, with '/' on every
            // platform, so the hash does not depend on the separator.
            const std::string name = fs::relative(it->path(), content, error).replace_extension().generic_string();
            if (!error)
                found.emplace(ShippedAssetHash(name), name);
        }
        return found;
    }();
    const auto found = names.find(hash);
    if (found == names.end())
        return nullptr;
    std::string why;
    Engine::Object* picture = Engine::Assets::Load(Engine::TypeRegistry::Get().Of(typeid(Engine::Sprite)),
                                                   Engine::Folders::ShippedAssets(), found->second, why);
    if (!picture)
        Engine::LogError("The picture {} of another app's saved object could not be made: {}", found->second, why);
    return picture;
}

} // namespace Mirrowen::Core
