#include "engine/scene/content_checker.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/type_info.hpp"
#include "engine/scene/data_asset.hpp"
#include "engine/scene/scene_reader.hpp"
#include "engine/scene/text_tree.hpp"

namespace Mirrowen::Engine {

namespace {
bool IsDataAssetText(const TextNode& root) {
    return root.IsMap() && root.PairCount() == 1 && !root.Key(0).text.empty() && root.Key(0).text[0] >= 'A' &&
           root.Key(0).text[0] <= 'Z';
}
} // namespace

ContentReport CheckContent(const std::filesystem::path& content) {
    ContentReport report;
    World& world = World::Current();
    SceneReader reader(content);
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(content, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".yaml")
            files.push_back(std::filesystem::relative(it->path(), content));
    std::sort(files.begin(), files.end());

    for (const auto& file : files) {
        ++report.files;
        const std::string relative = file.generic_string();
        std::string name = relative.substr(0, relative.size() - 5);
        if (relative.starts_with("templates/")) {
            if (SceneObject* t = reader.ReadTemplate(name.substr(10)))
                world.DestroyImmediate(*t);
            continue;
        }
        TextNode root;
        try {
            root = ParseFile(content / file, InternFileName(relative));
        } catch (const ContentError& e) {
            report.issues.push_back(e.Issue());
            continue;
        }
        if (IsDataAssetText(root)) {
            delete ReadDataAsset(content, name, report.issues);
        } else if (root.IsList() || root.IsNull()) {
            // Built into a scene of its own and held inactive, so that no hook runs; then thrown away whole.
            Scene& scene = world.CreateScene("check:" + name, relative);
            reader.ReadFile(name, &scene);
            world.UnloadScene(scene);
        } else {
            report.issues.push_back(
                {relative, static_cast<int>(root.line),
                 "neither a scene (a list of objects) nor a data asset (one class and its fields)"});
        }
    }
    report.issues.insert(report.issues.begin(), reader.Issues().begin(), reader.Issues().end());
    std::stable_sort(report.issues.begin(), report.issues.end(), [](const ContentIssue& a, const ContentIssue& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    for (const TypeInfo* t : TypeRegistry::Get().All())
        if (t->Kind() == TypeKind::Behaviour && !t->IsAbstract() && !reader.UsedClasses().contains(t))
            report.unusedBehaviours.push_back(t->FullName());
    return report;
}

} // namespace Mirrowen::Engine
