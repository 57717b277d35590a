/*
 * Reads every `.yaml` file under a content folder and gathers the mistakes into one report sorted
 * by file and line. CheckContent picks the reading by path and by the shape of the parsed root:
 * template, data asset or scene. Scenes and templates are built as inactive objects, passed
 * through CheckBuilt and destroyed before the next file. BuiltContent::Report leads a problem back
 * to its line through the sources the reader keeps, so these must be switched on before the first
 * read and dropped once the objects are gone.
 */
#include "engine/scene/content_checker.hpp"

#include <algorithm>
#include <functional>
#include <set>

#include "engine/animation/animator.hpp"
#include "engine/animation/animator_check.hpp"
#include "engine/machine/machine_check.hpp"
#include "engine/machine/state_machine.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/type_info.hpp"
#include "engine/scene/data_asset.hpp"
#include "engine/scene/scene_reader.hpp"
#include "engine/scene/text_tree.hpp"

namespace Mirrowen::Engine {

namespace {
// Decides by shape alone, without asking whether the class exists: `Palette: {...}` passes, `name:
// lamp` does not. A misspelt class therefore still reaches ReadDataAsset, which can name the
// nearest one.
bool IsDataAssetText(const TextNode& root) {
    return root.IsMap() && root.PairCount() == 1 && !root.Key(0).text.empty() && root.Key(0).text[0] >= 'A' &&
           root.Key(0).text[0] <= 'Z';
}
// Runs the checks that need the built objects (machines and animators, whose names refer to each other and to the
// operations of the components beside them), then the added rules, and puts each problem at the line of its field.
void CheckBuilt(const std::vector<SceneObject*>& roots, const SceneReader& reader, ContentIssues& issues,
                std::span<const ContentRule> rules) {
    BuiltContent built(roots, reader, issues);
    // Held in a std::function because the lambda calls itself by name to go down through the
    // children.
    std::function<void(const SceneObject&)> visit = [&](const SceneObject& o) {
        for (const Component* c : o.Components()) {
            if (const auto* m = dynamic_cast<const StateMachine*>(c))
                for (const MachineProblem& p : CheckMachine(*m))
                    built.Report(static_cast<const Component&>(*p.component), p.field, p.message);
            else if (const auto* a = dynamic_cast<const Animator*>(c))
                for (const AnimatorProblem& p : CheckAnimator(*a))
                    built.Report(*a, p.field, p.message);
        }
        for (const Transform* child : o.GetTransform().Children())
            visit(child->Owner());
    };
    for (const SceneObject* root : roots)
        visit(*root);
    for (const ContentRule& rule : rules)
        rule(built);
}
} // namespace

void BuiltContent::Report(const Component& component, std::string_view field, const std::string& message) {
    const TextNode* source = reader_.SourceOf(component);
    if (!source)
        return;
    const TextNode& at = NodeAtFieldPath(*source, field);
    // An unquoted value such as `$clip` is still a parameter here. The lone `$` that the reader
    // leaves for a parameter nobody gave matches too, so that mistake is not told a second time.
    if (at.IsScalar() && !at.quoted && at.text.starts_with('$'))
        return;
    std::string text = component.Type().Name();
    if (!field.empty())
        text += "." + std::string(field);
    issues_.push_back({at.FileName(), static_cast<int>(at.line), text + ": " + message});
}

ContentReport CheckContent(const std::filesystem::path& content, std::span<const ContentRule> rules) {
    ContentReport report;
    World& world = World::Current();
    SceneReader reader(content);
    reader.KeepSources(true);
    ContentIssues built; // the checks of built objects; a template used twice tells its mistake once
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With the error code, a folder that cannot be opened ends the loop instead of throwing, and
    // the report then counts no files.
    for (auto it = std::filesystem::recursive_directory_iterator(content, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".yaml")
            files.push_back(std::filesystem::relative(it->path(), content));
    // Directory order is unspecified; sorting makes the reading order, and so the order of
    // mistakes on one line, the same on each run.
    std::sort(files.begin(), files.end());

    for (const auto& file : files) {
        ++report.files;
        const std::string relative = file.generic_string();
        // Drops the five characters of `.yaml`; below, substr(10) drops `templates/`, so
        // `templates/props/lamp.yaml` is read as `props/lamp`.
        std::string name = relative.substr(0, relative.size() - 5);
        if (relative.starts_with("templates/")) {
            if (SceneObject* t = reader.ReadTemplate(name.substr(10))) {
                CheckBuilt({t}, reader, built, rules);
                // A template is built outside any checked scene, so its root is destroyed by hand
                // rather than with a scene.
                world.DestroyImmediate(*t);
            }
            reader.ForgetSources();
            continue;
        }
        TextNode root;
        try {
            // This parse only tells what kind of file it is; the reading below parses it again. A
            // file that fails here is skipped, so its error is told once.
            root = ParseFile(content / file, InternFileName(relative));
        } catch (const ContentError& e) {
            report.issues.push_back(e.Issue());
            continue;
        }
        if (IsDataAssetText(root)) {
            // The asset is not enabled by this call, so it can be deleted at once; deleting null
            // after a failed read does nothing.
            delete ReadDataAsset(content, name, report.issues);
        } else if (root.IsList() || root.IsNull()) {
            // Built into a scene of its own and held inactive, so that no hook runs; then thrown away whole.
            Scene& scene = world.CreateScene("check:" + name, relative);
            CheckBuilt(reader.ReadFile(name, &scene).roots, reader, built, rules);
            reader.ForgetSources();
            world.UnloadScene(scene);
        } else {
            report.issues.push_back(
                {relative, static_cast<int>(root.line),
                 "neither a scene (a list of objects) nor a data asset (one class and its fields)"});
        }
    }
    // The reader's own mistakes go in front, and the stable sort below keeps them ahead of the
    // other mistakes on the same line.
    report.issues.insert(report.issues.begin(), reader.Issues().begin(), reader.Issues().end());
    std::set<std::string> seen;
    for (ContentIssue& issue : built)
        if (seen.insert(issue.Text()).second)
            report.issues.push_back(std::move(issue));
    std::stable_sort(report.issues.begin(), report.issues.end(), [](const ContentIssue& a, const ContentIssue& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    // A class that content names uses its bases too: their code runs in it.
    std::set<const TypeInfo*> used;
    // The climb stops at the first class already in the set, because its bases went in along with
    // it.
    for (const TypeInfo* t : reader.UsedClasses())
        while (t && used.insert(t).second)
            t = t->Base();
    for (const TypeInfo* t : TypeRegistry::Get().All())
        if ((t->Kind() == TypeKind::Behaviour || t->Kind() == TypeKind::Component) && !t->IsAbstract() &&
            !used.contains(t))
            report.unusedComponents.push_back(t->FullName());
    return report;
}

} // namespace Mirrowen::Engine
