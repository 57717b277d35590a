// Reads the scene files and templates of a content folder into scene objects.
//
// A scene file is a list of objects. An object has a name and may have: `use` (a template under templates/, with
// `with:` for its parameters), `at` ([x, y] or [x, y, z]), `rotation`, `scale`, `active`, `layer`, `tag`, `static`
// and `children`. A capitalised key is a component of that class (a list when there are several), its map the
// values of registered fields. References are paths: `./Child/Grand` from the object, `/Root/Child` from the
// scene's root, or an asset's name (`sounds/hum`). See docs/scene-format.md.
//
// Every mistake is collected with its file and line, and what is sound is still built, so that one pass tells all.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/content_issue.hpp"

namespace Mirrowen::Engine {

class Component;
class Scene;
struct TextNode;
class SceneObject;
class TypeInfo;
class DataAsset;

class SceneReader {
public:
    explicit SceneReader(std::filesystem::path content);
    ~SceneReader();
    SceneReader(const SceneReader&) = delete;

    const std::filesystem::path& Content() const;

    // Built roots, each held inactive (so no hook has run) with the active flag its text gives.
    struct Built {
        std::vector<SceneObject*> roots;
        std::vector<bool> active;
    };
    // A scene file by content path ("locations/house/bedroom", ".yaml" optional), or a text under a file name of
    // its own. With a null scene the objects belong to none, as templates do.
    Built ReadFile(std::string_view name, Scene* scene);
    Built ReadText(std::string_view text, std::string_view fileName, Scene* scene);
    // ReadFile in two steps, which may be frames apart: the file's text parsed (null, the mistake noted, when it
    // cannot be read), then the objects built from it.
    std::shared_ptr<const TextNode> Parse(std::string_view name);
    Built Build(const TextNode& parsed, Scene* scene);
    // Sets each root's own active flag, which runs the hooks of the active ones inside the call.
    static void Activate(const Built& built);

    // Every template under templates/, by name ("toys/tappable").
    std::vector<std::string> TemplateNames();
    // Builds a template on its own, as an inactive object of no scene; null when it cannot be read.
    SceneObject* ReadTemplate(std::string_view name);

    // Keeps, for every component read from now on, the text of its fields, for checks that run on what was built.
    void KeepSources(bool keep);
    // The fields a component was read from (after templates and parameters), or null.
    const TextNode* SourceOf(const Component& component) const;
    void ForgetSources();

    const ContentIssues& Issues() const;
    void ClearIssues();
    // The classes that the content read so far names as components.
    const std::set<const TypeInfo*>& UsedClasses() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A data asset file read into a new, not yet enabled instance of its class; null when it cannot be made.
DataAsset* ReadDataAsset(const std::filesystem::path& content, std::string_view name, ContentIssues& issues);

} // namespace Mirrowen::Engine
