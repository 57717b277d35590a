// Templates as assets: a field that holds a scene object may name a template, "templates/food/crumbs", and gets the
// template built on its own, inactive and of no scene, for Instantiate to copy. The copies start inactive too; whoever
// makes one switches it on.
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/scene_reader.hpp"

namespace Mirrowen::Engine {

namespace {

constexpr std::string_view Folder = "templates/";

Object* LoadTemplateAsset(const TypeInfo&, const std::filesystem::path& content, std::string_view name,
                          std::string& error) {
    if (!name.starts_with(Folder)) {
        error = "a scene object is named by its template, templates/<group>/<name>, not " + std::string(name);
        return nullptr;
    }
    SceneReader reader(content);
    SceneObject* made = reader.ReadTemplate(name.substr(Folder.size()));
    if (!made) {
        error = "no template " + std::string(name.substr(Folder.size()));
        return nullptr;
    }
    // A template with mistakes is refused whole: its copies would carry them into every scene.
    if (!reader.Issues().empty()) {
        error = reader.Issues().front().Text();
        if (World::Exists())
            DestroyImmediate(*made);
        else
            delete made;
        return nullptr;
    }
    return made;
}
const AssetLoaderRegistration templateLoader{typeid(SceneObject), &LoadTemplateAsset};

} // namespace

} // namespace Mirrowen::Engine
