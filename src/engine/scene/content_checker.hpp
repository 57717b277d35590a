// Checks a whole content folder: every scene, template and data asset is read, without running a single hook, and
// every mistake is collected. Needs a world to build into; leaves nothing behind in it.
#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/content_issue.hpp"

namespace Mirrowen::Engine {

struct ContentReport {
    ContentIssues issues;
    int files = 0;
    // Registered components (behaviours and the rest) that no scene or template names, nor a class derived from
    // them, by their full names.
    std::vector<std::string> unusedComponents;
};

class Component;
class SceneObject;
class SceneReader;

// One scene or template as built for the check (held inactive: no hook has run), handed to the rules that the layers
// above the engine add, so that a rule about their own classes reports like the checker's own.
class BuiltContent {
public:
    BuiltContent(const std::vector<SceneObject*>& roots, const SceneReader& reader, ContentIssues& issues)
        : roots_(roots), reader_(reader), issues_(issues) {}
    const std::vector<SceneObject*>& Roots() const { return roots_; }
    // Tells "Class.field: message" at the line that writes the field ("soundData[0].clip"), or at its nearest written
    // owner; an empty field tells "Class: message" at the component. Nothing for a component the text did not write,
    // nor for a field given by a template's parameter: that is checked where the parameter is given.
    void Report(const Component& component, std::string_view field, const std::string& message);

private:
    const std::vector<SceneObject*>& roots_;
    const SceneReader& reader_;
    ContentIssues& issues_;
};

// A rule run on every built scene and template. Its reports are mistakes like the others.
using ContentRule = std::function<void(BuiltContent&)>;

ContentReport CheckContent(const std::filesystem::path& content, std::span<const ContentRule> rules = {});

} // namespace Mirrowen::Engine
