// Materials named in scenes: a small file gives the shader and the colour it starts with.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/reflect/type_info.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/assets.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

using MaterialAssets = Testing::WorldTest;

TEST_F(MaterialAssets, AFileGivesTheShaderTheColourAndTheQueueAndSaysWhatIsWrong) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folders.
    const auto folder = std::filesystem::temp_directory_path() / ("mw-materials-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "materials");
    const auto write = [&](const char* name, const char* text) {
        // The stream is a temporary, closed at the end of this statement, so the text is in the
        // file before a load reads it.
        std::ofstream(folder / "materials" / (std::string(name) + ".material")) << text;
    };
    write("shade", "shader: Sprites/Default\ncolor: [0.5, 0.6, 0.7, 1]\nqueue: 3100\n");
    write("plain", "{}\n");
    // The key that shade uses is color, so this spelling must fail the load with a message, not
    // quietly give a white material.
    write("typo", "colour: [1, 0, 0]\n");
    write("unknown", "shader: Sprites/Glow\n");

    std::string error;
    // The cast gives null for a failed load and for an asset of another type alike, so the
    // assertion below guards the reads after it.
    auto* shade = dynamic_cast<Material*>(Assets::Load(TypeOf<Material>(), folder, "materials/shade", error));
    ASSERT_NE(shade, nullptr) << error;
    EXPECT_EQ(shade->Shader(), "Sprites/Default");
    EXPECT_EQ(shade->GetColor(MaterialProperties::Color), (Color{0.5f, 0.6f, 0.7f, 1}));
    EXPECT_EQ(shade->RenderQueue(), 3100);
    auto* plain = dynamic_cast<Material*>(Assets::Load(TypeOf<Material>(), folder, "materials/plain", error));
    ASSERT_NE(plain, nullptr) << error;
    EXPECT_EQ(plain->GetColor(MaterialProperties::Color), Color::White()) << "a plain material changes nothing";

    struct Case {
        const char* name;
        const char* told;
    };
    for (const Case& c : {Case{"typo", "has no colour"}, Case{"unknown", "no shader Sprites/Glow"},
                          Case{"missing", "no material materials/missing"}}) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so a message left by the one before cannot satisfy the search
        // below.
        error.clear();
        EXPECT_EQ(Assets::Load(TypeOf<Material>(), folder, std::string("materials/") + c.name, error), nullptr);
        EXPECT_NE(error.find(c.told), std::string::npos) << error;
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace Mirrowen::Engine
