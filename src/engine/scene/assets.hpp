// Assets by name: sounds, sprites, clips, data assets... Each engine service registers a loader for its asset type;
// a scene's reference `sounds/hum` reaches the loader of the field's type (or of its nearest registered base) with the
// content folder and the name. A loaded asset is kept and shared until it is unloaded; it belongs to no scene.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

namespace Mirrowen::Engine {

class Object;
class TypeInfo;

// Makes the asset `name` (a content path without extension, "sounds/hum") of type `wanted` or one derived from it.
// Returns null and says why in `error` when there is none.
using AssetLoadFunction = Object* (*)(const TypeInfo& wanted, const std::filesystem::path& content,
                                      std::string_view name, std::string& error);

class Assets {
public:
    // Registration, usually from a static object beside the asset's class.
    static void AddLoader(std::type_index type, AssetLoadFunction load);
    // The asset already loaded under this name, or a new one from its loader. Null with a message in `error`.
    static Object* Load(const TypeInfo& wanted, const std::filesystem::path& content, std::string_view name,
                        std::string& error);
    // Runs a data asset's disable hook and destroys the asset; a later Load makes it anew.
    static void Unload(Object& asset);
    // Every loaded asset, for Unload at the end of a run.
    static void UnloadAll();
    // Calls visit with the name and the asset of every loaded asset that still lives, in name order.
    static void ForEachLoaded(const std::function<void(std::string_view name, Object& asset)>& visit);

    // Whether a content path stays inside the content folder: relative, and never above it with "..".
    static bool StaysInside(std::string_view path);
    // The name nearest to a missing asset among the files beside it, or empty.
    static std::string NearestName(const std::filesystem::path& content, std::string_view name);
};

// Registers a loader from a static object: `static const AssetLoaderRegistration sprites{typeid(Sprite), &LoadSprite};`
struct AssetLoaderRegistration {
    AssetLoaderRegistration(std::type_index type, AssetLoadFunction load) { Assets::AddLoader(type, load); }
};

} // namespace Mirrowen::Engine
