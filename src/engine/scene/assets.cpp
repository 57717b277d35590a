/*
 * Finds or makes assets by name and hands the same object to later callers. Load refuses a path
 * that leaves the content folder, then looks in a table keyed by folder and name, and only then
 * calls the loader function registered for the wanted type. Table and loaders share one state that
 * lasts for the whole program. Unload takes an asset out of the table before destroying it.
 */
#include "engine/scene/assets.hpp"

#include <map>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/type_info.hpp"
#include "engine/scene/data_asset.hpp"

namespace Mirrowen::Engine {

namespace {
struct AssetState {
    std::vector<std::pair<std::type_index, AssetLoadFunction>> loaders;
    // Weak handles: an asset that went with its world simply reads as gone and is made again.
    std::map<std::string, RefBase, std::less<>> loaded;
};
// A static inside a function is built at its first use, so loaders can register from static
// objects in other files whatever order those are initialised in.
AssetState& AssetsNow() {
    static AssetState state;
    return state;
}
} // namespace

void Assets::ForEachLoaded(const std::function<void(std::string_view name, Object& asset)>& visit) {
    // A copy: a visit may load more.
    const std::vector<std::pair<std::string, RefBase>> loaded(AssetsNow().loaded.begin(), AssetsNow().loaded.end());
    for (const auto& [key, ref] : loaded)
        if (Object* o = ref.Live()) {
            const auto cut = key.find('\n');
            visit(std::string_view(key).substr(cut == std::string::npos ? 0 : cut + 1), *o);
        }
}

void Assets::AddLoader(std::type_index type, AssetLoadFunction load) {
    AssetsNow().loaders.emplace_back(type, load);
}

Object* Assets::Load(const TypeInfo& wanted, const std::filesystem::path& content, std::string_view name,
                     std::string& error) {
    // "emoji:🍎" names a picture drawn from the emoji font, not a file.
    if (!name.starts_with("emoji:") && !StaysInside(name)) {
        error = "path leaves the content folder: " + std::string(name);
        return nullptr;
    }
    AssetState& s = AssetsNow();
    const std::string key = content.string() + '\n' + std::string(name);
    // The key holds no type, so a name already loaded as one type is an error for an unrelated
    // type, not a second load.
    if (auto it = s.loaded.find(key); it != s.loaded.end()) {
        if (Object* o = it->second.Live()) {
            if (o->Type().IsA(wanted))
                return o;
            error = "asset " + std::string(name) + " is a " + o->Type().Name() + ", not a " + wanted.Name();
            return nullptr;
        }
        // The emplace below leaves an existing key as it is, so the dead handle has to go first or
        // the new asset would not be recorded.
        s.loaded.erase(it);
    }
    // The loader of the wanted type, or of its nearest registered base.
    AssetLoadFunction load = nullptr;
    // If only a base of the wanted type has a loader, the first pass finds nothing and a later
    // one, further up the bases, does; the loader still gets the wanted type, not the base. Among
    // loaders for one type the first registered wins.
    for (const TypeInfo* t = &wanted; t && !load; t = t->Base())
        for (auto& [type, fn] : s.loaders)
            if (TypeRegistry::Get().Find(type) == t) {
                load = fn;
                break;
            }
    if (!load) {
        error = "no " + wanted.Name() + " can be loaded by name";
        return nullptr;
    }
    Object* made = load(wanted, content, name, error);
    if (made)
        s.loaded.emplace(key, RefBase(made));
    return made;
}

void Assets::Unload(Object& asset) {
    AssetState& s = AssetsNow();
    std::erase_if(s.loaded, [&](auto& entry) { return entry.second.Resident() == &asset; });
    if (auto* data = dynamic_cast<DataAsset*>(&asset); data && data->enabled_) {
        data->enabled_ = false;
        Guarded(data, "WhenDisabled", [&] { data->WhenDisabled(); });
    }
    if (World::Exists())
        World::Current().DestroyImmediate(asset);
    else
        delete &asset;
}

void Assets::UnloadAll() {
    // Gathered first, because Unload erases entries from the table and would upset a walk over it.
    std::vector<Object*> all;
    for (auto& [key, ref] : AssetsNow().loaded)
        if (Object* o = ref.Live())
            all.push_back(o);
    for (Object* o : all)
        Unload(*o);
    AssetsNow().loaded.clear();
}

bool Assets::StaysInside(std::string_view path) {
    if (path.empty() || path[0] == '/' || path[0] == '\\' || path.find(':') != std::string_view::npos)
        return false;
    int depth = 0;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (part == "..")
            --depth;
        else if (!part.empty() && part != ".")
            ++depth;
        // Tested after each part, not at the end: ../a/b ends at depth 1 but has already dropped
        // to -1, while a/../b goes 1, 0, 1 and passes.
        if (depth < 0)
            return false;
        if (slash == std::string_view::npos)
            break;
        path.remove_prefix(slash + 1);
    }
    return true;
}

std::string Assets::NearestName(const std::filesystem::path& content, std::string_view name) {
    const std::filesystem::path wanted(name);
    const std::filesystem::path folder = content / wanted.parent_path();
    std::error_code ec;
    std::vector<std::string> stems;
    // With the error code, a missing folder gives no entries instead of an exception.
    for (auto& entry : std::filesystem::directory_iterator(folder, ec))
        stems.push_back(entry.path().stem().string());
    std::vector<std::string_view> views(stems.begin(), stems.end());
    const std::string near = Engine::NearestName(wanted.filename().string(), views);
    if (near.empty())
        return {};
    return wanted.has_parent_path() ? (wanted.parent_path() / near).generic_string() : near;
}

} // namespace Mirrowen::Engine
