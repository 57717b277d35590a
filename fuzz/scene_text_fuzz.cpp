// Feeds arbitrary text to the scene reader twice: as a scene file over the shipped content (so that its templates,
// data assets and references are found as a location's scene finds them), and as a template of a content folder of
// its own, built alone as a template asset is. Every mistake may only become a content issue; nothing may crash, hang,
// recurse without bound or throw.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/scene/scene_reader.hpp"
#include "temporary_folder.hpp"

namespace fs = std::filesystem;
using namespace Mirrowen::Engine;

namespace {

void DestroyAll(World& world, const std::vector<SceneObject*>& roots) {
    for (SceneObject* root : roots)
        if (root && !root->IsDestroyed())
            world.DestroyImmediate(*root);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World* world = [] {
        SetConsoleLogLevel(LogLevel::Error);
        return new World();
    }();
    // The content folder of the template.
    static const fs::path folder = [] {
        static const Mirrowen::FuzzTargets::TemporaryFolder made("mw-scene-text");
        fs::create_directories(made.path / "templates" / "fuzz");
        return made.path;
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    {
        SceneReader reader(MW_SHIPPED_CONTENT);
        Scene& scene = world->CreateScene("fuzz");
        DestroyAll(*world, reader.ReadText(text, "fuzz.yaml", &scene).roots);
        world->UnloadScene(scene);
    }
    {
        std::ofstream(folder / "templates" / "fuzz" / "given.yaml", std::ios::binary | std::ios::trunc)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
        SceneReader reader(folder);
        if (SceneObject* made = reader.ReadTemplate("fuzz/given"))
            world->DestroyImmediate(*made);
    }
    world->Step();
    return 0;
}
