// Reading the start's content ahead: what the readers then get is what they would have read themselves, each file is
// read once, and a file that changed or was never named is read as it stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/content_fixture.hpp"
#include "engine/render/read_ahead.hpp"
#include "engine/render/sprite_loading.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/content_issue.hpp"
#include "engine/scene/scene_reader.hpp"
#include "engine/scene/text_tree.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

using SceneTesting::TempContent;

// The whole tree as text, with every node's file, line and quoting, so that two trees compare in one line.
std::string Dump(const TextNode& node) {
    std::string out = std::to_string(static_cast<int>(node.kind)) + (node.quoted ? "q" : "") + "@" +
                      std::to_string(node.file) + ":" + std::to_string(node.line) + "<" + node.text + ">";
    for (const TextNode& item : node.items)
        out += "(" + Dump(item) + ")";
    return out;
}

std::string ErrorOf(const std::filesystem::path& path, std::uint32_t file) {
    try {
        ParseFile(path, file);
    } catch (const ContentError& e) {
        return e.Issue().Text();
    }
    return "";
}

const char* const SceneText = R"(# a scene
- &first {name: Lamp, tag: "null", at: [1, 2]}
- {name: Copy, children: [*first]}
- use: toys/ball
  with: {size: 2}
)";

TEST(ParsingAhead, GivesTheTreeOnceAndAMistakeAsTheReaderWouldFindIt) {
    TempContent content;
    content.Write("scene.yaml", SceneText);
    content.Write("broken.yaml", "- name: A\n  Sample: {count: [1\n");
    const auto path = content.Path() / "scene.yaml";
    const std::uint32_t file = InternFileName("scene.yaml");
    const std::string plain = Dump(ParseFile(path, file));

    const auto scalars = ParseAhead(path, file);
    EXPECT_TRUE(ParseAhead(path, file).empty()) << "a file is parsed ahead once";
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"name", "Lamp"}, {"tag", "null"},      {"", "1"},       {"", "2"},
        {"name", "Copy"}, {"name", "Lamp"},     {"tag", "null"}, {"", "1"},
        {"", "2"},        {"use", "toys/ball"}, {"size", "2"}};
    EXPECT_EQ(scalars, expected);
    // The file changes once parsed ahead: the first reader takes the tree parsed ahead, the next reads the file.
    content.Write("scene.yaml", "- {name: Other}\n");
    EXPECT_EQ(Dump(ParseFile(path, file)), plain);
    EXPECT_NE(Dump(ParseFile(path, file)), plain);
    // Another file name for the same path is not given what was parsed under the first.
    content.Write("scene.yaml", SceneText);
    ParseAhead(path, file);
    content.Write("scene.yaml", "- {name: Other}\n");
    EXPECT_NE(Dump(ParseFile(path, InternFileName("other.yaml"))), plain);
    ForgetParsedAhead();
    EXPECT_NE(Dump(ParseFile(path, file)), plain) << "forgotten";

    const auto broken = content.Path() / "broken.yaml";
    const std::uint32_t brokenFile = InternFileName("broken.yaml");
    const std::string mistake = ErrorOf(broken, brokenFile);
    ASSERT_FALSE(mistake.empty());
    EXPECT_TRUE(ParseAhead(broken, brokenFile).empty());
    EXPECT_EQ(ErrorOf(broken, brokenFile), mistake);
    const auto missing = content.Path() / "missing.yaml";
    const std::uint32_t missingFile = InternFileName("missing.yaml");
    EXPECT_TRUE(ParseAhead(missing, missingFile).empty());
    EXPECT_EQ(ErrorOf(missing, missingFile), "missing.yaml: cannot be read");
}

std::string Svg(const std::string& fill) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60\" height=\"40\" viewBox=\"0 0 60 40\"><rect x=\"5\" "
           "y=\"5\" width=\"30\" height=\"20\" fill=\"" +
           fill + "\"/><circle cx=\"40\" cy=\"20\" r=\"12\" fill=\"#3f7ae0\"/></svg>";
}

std::vector<Color32> PixelsOf(const Sprite& sprite) {
    const std::span<const Color32> pixels = sprite.GetTexture()->Pixels();
    return {pixels.begin(), pixels.end()};
}

struct ReadingAhead : Testing::WorldTest {
    ~ReadingAhead() override { Assets::UnloadAll(); }
};

// The scenes, what they use and name, and the first scene's pictures, are read ahead; every reader takes them as the
// files stood then. A picture that changed since is drawn anew, and a file named by nothing is not read ahead.
TEST_F(ReadingAhead, ReadersTakeWhatTheScenesNameAsItStoodAndReadAnythingElseThemselves) {
    TempContent content;
    content.Write("boot.yaml", "- {name: Sky, use: sky}\n- {name: Palette, Sample: {palette: colours/warm}}\n");
    content.Write("templates/sky.yaml", "name: Sky\nSpriteRenderer: {sprite: art/sun}\nMarker: {label: sky}\n");
    content.Write("colours/warm.yaml", "Palette: {warm: [1, 0.5, 0]}\n");
    content.Write("places/yard.yaml", "- {name: Yard, Marker: {label: yard}, SpriteRenderer: {sprite: art/moon}}\n");
    content.Write("unnamed.yaml", "- {name: Unnamed}\n");
    content.Write("art/sun.svg", Svg("#e07a3f"));
    content.Write("art/moon.svg", Svg("#222222"));
    const std::vector<Color32> sun = PixelsOf(*SpriteFromSvg(Svg("#e07a3f"), "sun", 100));
    const std::vector<Color32> newMoon = PixelsOf(*SpriteFromSvg(Svg("#000000"), "moon", 100));

    ContentReadAhead ahead(content.Path(), {"boot", "places/yard"});
    ahead.Wait();
    // Every file changes once read ahead; what was read ahead is what the readers get.
    content.Write("templates/sky.yaml", "name: Sky\nMarker: {label: changed}\n");
    content.Write("places/yard.yaml", "- {name: Yard, Marker: {label: changed}}\n");
    content.Write("colours/warm.yaml", "Palette: {warm: [0, 0, 1]}\n");
    content.Write("unnamed.yaml", "- {name: Unnamed, Marker: {label: as it stands}}\n");
    content.Write("art/sun.svg", Svg("#e07a3f"));
    UseContent(content.Path().string());
    SceneReader reader(content.Path());
    Scene& scene = world.CreateScene("read");
    world.SetActiveScene(scene);
    for (const char* file : {"boot", "places/yard", "unnamed"})
        SceneReader::Activate(reader.ReadFile(file, &scene));
    EXPECT_TRUE(reader.Issues().empty()) << reader.Issues().front().Text();
    EXPECT_EQ(Find("Sky").Get<SceneTesting::Marker>()->label, "sky");
    EXPECT_EQ(Find("Yard").Get<SceneTesting::Marker>()->label, "yard");
    EXPECT_EQ(Find("Palette").Get<SceneTesting::Sample>()->palette->warm, Color(1, 0.5f, 0));
    EXPECT_EQ(Find("Unnamed").Get<SceneTesting::Marker>()->label, "as it stands");
    // The sun, drawn ahead from the same file, is the picture a load of its own draws.
    EXPECT_EQ(PixelsOf(*Find("Sky").Get<SpriteRenderer>()->GetSprite()), sun);
    // A picture drawn ahead whose file then changes: its load draws the file as it stands.
    content.Write("art/moon.svg", Svg("#ffffff"));
    DrawSpriteAhead(content.Path(), "art/moon");
    content.Write("art/moon.svg", Svg("#000000"));
    Sprite* moon = LoadSprite((content.Path() / "art/moon.svg").string());
    ASSERT_NE(moon, nullptr);
    EXPECT_EQ(PixelsOf(*moon), newMoon);
    ahead.Finish();
}

} // namespace
} // namespace Mirrowen::Engine
