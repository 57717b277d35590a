/*
 * Writes a small SVG into a temporary content folder, loads scenes from text and checks which
 * sprites their renderers end up with. A sprite is named either by an emoji or by a path inside
 * the content folder without its ending. A name that leads to no picture reports an error and
 * leaves the renderer without a sprite.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

using SpriteAssets = Testing::WorldTest;

TEST_F(SpriteAssets, ScenesNameSpritesByContentPathOrEmoji) {
    // The process id keeps test runs going on at the same time out of each other's folders.
    const auto folder = std::filesystem::temp_directory_path() / ("mw-sprites-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "art");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the scene asks for it.
    std::ofstream(folder / "art" / "dot.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#e07a3f"/></svg>)";
    UseContent(folder.string());
    LoadScene(R"(
- {name: Apple, SpriteRenderer: {sprite: "emoji:🍎"}}
- {name: Dot, SpriteRenderer: {sprite: art/dot}}
)");
    const Ref<SpriteRenderer> apple = Find("Apple").Get<SpriteRenderer>();
    const Ref<SpriteRenderer> dot = Find("Dot").Get<SpriteRenderer>();
    ASSERT_TRUE(apple->GetSprite());
    EXPECT_EQ(apple->GetSprite()->Name(), "emoji:🍎");
    ASSERT_TRUE(dot->GetSprite());
    EXPECT_NEAR(dot->GetSprite()->GetBounds().Size().x, 0.4f, 1e-4f); // 40 px at 100 pixels per unit
    std::filesystem::remove_all(folder);
}

TEST_F(SpriteAssets, AMissingPictureIsAnExactMistake) {
    // Allowed before loading, because the error is reported while the scene is loaded.
    AllowError("no picture art/none (.svg, .png or .jpg)");
    LoadScene("- {name: Ghost, SpriteRenderer: {sprite: art/none}}");
    EXPECT_FALSE(Find("Ghost").Get<SpriteRenderer>()->GetSprite());
}

} // namespace
} // namespace Mirrowen::Engine
