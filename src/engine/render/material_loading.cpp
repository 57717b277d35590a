// Materials as content: `materials/shade` is the file materials/shade.material, a small map naming the shader and
// the values it starts with, such as a tint that darkens whatever is drawn with it:
//
//   shader: Sprites/Default
//   color: [0.55, 0.55, 0.7, 1]   # "_Color", multiplies every pixel
//   queue: 3000
#include <filesystem>

#include "engine/reflect/value_type_of.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/content_issue.hpp"
#include "engine/scene/text_tree.hpp"
#include "engine/scene/value_reader.hpp"

namespace Mirrowen::Engine {

namespace {

// Returns a new material, or null with the reason in error. Values are first read into locals and
// the material is made only once nothing is left to complain about, so a faulty file never yields
// a half-filled one.
Object* LoadMaterialAsset(const TypeInfo&, const std::filesystem::path& content, std::string_view name,
                          std::string& error) {
    const std::string file = std::string(name) + ".material";
    std::error_code ec;
    // The name is checked before the disk is touched, and the overload with ec reports a file
    // system failure as false instead of throwing.
    if (!Assets::StaysInside(name) || !std::filesystem::is_regular_file(content / file, ec)) {
        error = "no material " + std::string(name) + " (.material)";
        return nullptr;
    }
    ContentIssues issues;
    TextNode root;
    try {
        root = ParseFile(content / file, InternFileName(file));
    } catch (const ContentError& e) {
        error = e.Issue().Text();
        return nullptr;
    }
    // Called for a value that is a reference; a material has no such fields, so it becomes an
    // issue like the others.
    ValueReader reader(issues, [&](const TextNode& n, const ValueType&, RefBase&, const ValuePlace&) {
        reader.Issue(n, "a material refers to nothing");
    });
    // These stand for the keys a file leaves out.
    std::string shader = "Sprites/Default";
    Color color = Color::White();
    int queue = 3000;
    if (!root.IsMap()) {
        reader.Issue(root, "a material is a map: `shader: Sprites/Default`, `color: [r, g, b, a]`, `queue: 3000`");
    } else {
        // An issue does not end the loop, so one load reports all the bad keys together.
        for (std::size_t i = 0; i < root.PairCount(); ++i) {
            const std::string& key = root.Key(i).text;
            const ValuePlace place{nullptr, key};
            if (key == "shader") {
                reader.Read(root.Value(i), ValueTypeOf<std::string>(), &shader, place);
                if (!IsKnownShader(shader))
                    reader.Issue(root.Value(i), "no shader " + shader);
            } else if (key == "color") {
                reader.Read(root.Value(i), ValueTypeOf<Color>(), &color, place);
            } else if (key == "queue") {
                reader.Read(root.Value(i), ValueTypeOf<int>(), &queue, place);
            } else {
                reader.Issue(root.Key(i), "a material has no " + key + " (shader, color, queue)");
            }
        }
    }
    // Two issues come out as "first; second". This appends where the earlier failures assign, so
    // text already in error stays in front.
    if (!issues.empty()) {
        for (const ContentIssue& i : issues)
            error += (error.empty() ? "" : "; ") + i.Text();
        return nullptr;
    }
    Material* material = Material::Create(shader);
    material->SetName(std::string(name));
    // Set even when the file names no colour, so a loaded material always has a "_Color" of its
    // own.
    material->SetColor(MaterialProperties::Color, color);
    material->SetRenderQueue(queue);
    return material;
}
// Constructed at start-up, this ties the Material type to the loader above, which has no other
// caller here.
const AssetLoaderRegistration materialLoader{typeid(Material), &LoadMaterialAsset};

} // namespace

} // namespace Mirrowen::Engine
