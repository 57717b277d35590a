/*
 * Makes a data asset object from a content file and offers that to the asset system as a loader.
 * LoadDataAsset calls ReadDataAsset, checks the class against the wanted one, refuses the asset if
 * there was a single mistake, and only then enables it. ReadDataAsset can also be called alone, as
 * the content checker does; the caller then owns an object that has not been enabled.
 */
#include "engine/scene/data_asset.hpp"

#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/scene_reader.hpp"
#include "engine/scene/text_tree.hpp"
#include "engine/scene/value_reader.hpp"

namespace Mirrowen::Engine {

MW_REGISTER(DataAsset, Object) {}

// DataAsset names this struct as a friend, which lets the free functions below set its private
// path and enabled flag.
struct DataAssetAccess {
    static void SetPath(DataAsset& a, std::string path) { a.path_ = std::move(path); }
    static void Enable(DataAsset& a) {
        // Set before the hook, so that IsEnabled() is already true inside WhenEnabled.
        a.enabled_ = true;
        Guarded(&a, "WhenEnabled", [&] { a.WhenEnabled(); });
    }
};

// Returns null when no object could be made. A mistake in a field still gives an object and adds
// to `issues`, so a caller that needs a sound asset must look at both.
DataAsset* ReadDataAsset(const std::filesystem::path& content, std::string_view name, ContentIssues& issues) {
    const std::string file = std::string(name) + ".yaml";
    if (!Assets::StaysInside(name)) {
        issues.push_back({file, 0, "path leaves the content folder: " + std::string(name)});
        return nullptr;
    }
    TextNode root;
    try {
        root = ParseFile(content / file, InternFileName(file));
    } catch (const ContentError& e) {
        issues.push_back(e.Issue());
        return nullptr;
    }
    ValueReader reader(issues, [&](const TextNode& n, const ValueType& type, RefBase& at, const ValuePlace& place) {
        // These beginnings mark a path to an object in a scene, and a data asset belongs to none.
        if (n.text.starts_with('.') || n.text.starts_with('/')) {
            reader.Issue(n, place.Text() + ": a data asset cannot refer to an object (" + n.text + ")");
            return;
        }
        const TypeInfo* target = type.target ? type.target() : nullptr;
        // This text stands when the field's target type is unknown; otherwise Assets::Load is
        // handed the string for its own error.
        std::string error = "refers to a type that is not registered";
        if (Object* asset = target ? Assets::Load(*target, content, n.text, error) : nullptr)
            at = RefBase(asset);
        else
            reader.Issue(n, place.Text() + ": " + error);
    });
    if (!root.IsMap() || root.PairCount() != 1) {
        reader.Issue(root, "a data asset file holds one class and its fields: `Palette: {warm: \"#f4a261\"}`");
        return nullptr;
    }
    const TextNode& key = root.Key(0);
    const TypeInfo* type = TypeRegistry::Get().Find(key.text);
    if (!type || type->Kind() != TypeKind::DataAsset) {
        const std::string near = TypeRegistry::Get().Nearest(key.text, TypeKind::DataAsset);
        reader.Issue(key, "unknown data asset class " + key.text + (near.empty() ? "" : " (nearest: " + near + ")"));
        return nullptr;
    }
    auto* asset = dynamic_cast<DataAsset*>(type->Create());
    if (!asset) {
        reader.Issue(key, type->Name() + " cannot be made: it is abstract");
        return nullptr;
    }
    // For `data/palette` the object is named `palette`, while its path keeps the whole
    // `data/palette`.
    asset->SetName(std::filesystem::path(name).filename().string());
    DataAssetAccess::SetPath(*asset, std::string(name));
    reader.ReadFields(root.Value(0), *type, asset, nullptr, ValuePlace{nullptr, type->Name()});
    return asset;
}

namespace {
Object* LoadDataAsset(const TypeInfo& wanted, const std::filesystem::path& content, std::string_view name,
                      std::string& error) {
    std::error_code ec;
    // Asked first so that a missing file gives one plain message instead of an error from the
    // parser.
    if (!std::filesystem::is_regular_file(content / (std::string(name) + ".yaml"), ec)) {
        error = "no data asset " + std::string(name);
        return nullptr;
    }
    ContentIssues issues;
    DataAsset* asset = ReadDataAsset(content, name, issues);
    if (asset && !asset->Type().IsA(wanted)) {
        issues.push_back({std::string(name) + ".yaml", 0, "is a " + asset->Type().Name() + ", not a " + wanted.Name()});
        delete asset;
        // Cleared because the mistake just added leads into the branch below, which deletes
        // `asset` again; on null that does nothing.
        asset = nullptr;
    }
    if (!issues.empty()) {
        error.clear();
        for (const ContentIssue& i : issues)
            error += (error.empty() ? "" : "; ") + i.Text();
        delete asset;
        return nullptr;
    }
    // Comes last, so the enable hook does not run for an asset that is refused.
    DataAssetAccess::Enable(*asset);
    return asset;
}
const AssetLoaderRegistration dataAssetLoader{typeid(DataAsset), &LoadDataAsset};
} // namespace

} // namespace Mirrowen::Engine
