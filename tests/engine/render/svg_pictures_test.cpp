// SVG pictures drawn on worker threads: the size is known at once, and the pixels, when read or first drawn, are the
// very ones the rasteriser gives when it measures the picture itself.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/render_target.hpp"
#include "engine/render/sprite_loading.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

using SvgPictures = Testing::WorldTest;

// A drawing of w x h with something at its edges and inside, so that a pixel out of place shows. `root` holds the
// root element's attributes besides the view box.
std::string Picture(int w, int h, const std::string& root, const std::string& before = "") {
    return before + "<svg xmlns=\"http://www.w3.org/2000/svg\" " + root + " viewBox=\"0 0 " + std::to_string(w) + " " +
           std::to_string(h) + "\">" + "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(w / 3) + "\" height=\"" +
           std::to_string(h) + "\" fill=\"#e07a3f\"/>" + "<circle cx=\"" + std::to_string(w * 2 / 3) + "\" cy=\"" +
           std::to_string(h / 2) + "\" r=\"" + std::to_string(std::min(w, h) / 3) +
           "\" fill=\"#3f7ae0\" stroke=\"#222222\" stroke-width=\"3\"/></svg>";
}

std::string SizeAttributes(int w, int h) {
    return "width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"";
}

TEST_F(SvgPictures, AStatedSizeGivesTheSamePictureAsMeasuringIt) {
    // Shapes whose scaled sides round differently, and one beyond the largest side a picture is drawn at.
    const std::vector<std::pair<int, int>> sizes = {{50, 20},  {72, 14}, {90, 90}, {100, 90},
                                                    {130, 50}, {20, 90}, {36, 34}, {2000, 300}};
    for (const auto& [w, h] : sizes) {
        // Without width and height only the rasteriser can tell the size: the reference.
        Sprite* measured = SpriteFromSvg(Picture(w, h, ""), "measured");
        ASSERT_NE(measured, nullptr);
        const std::vector<Color32> expected(measured->GetTexture()->Pixels().begin(),
                                            measured->GetTexture()->Pixels().end());
        const std::vector<std::string> stated = {
            Picture(w, h, SizeAttributes(w, h)),
            Picture(w, h, "stroke-width='2' width='" + std::to_string(w) + "px' height = '" + std::to_string(h) + "'",
                    "<?xml version=\"1.0\"?>\n<!-- <svg width=\"1\" height=\"1\"> -->\n"),
        };
        for (const std::string& text : stated) {
            SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + ": " + text.substr(0, 120));
            Sprite* sprite = SpriteFromSvg(text, "stated");
            ASSERT_NE(sprite, nullptr);
            const Ref<Texture> texture = sprite->GetTexture();
            EXPECT_EQ(texture->Width(), measured->GetTexture()->Width());
            EXPECT_EQ(texture->Height(), measured->GetTexture()->Height());
            EXPECT_EQ(sprite->PixelsPerUnit(), measured->PixelsPerUnit());
            const std::span<const Color32> pixels = texture->Pixels();
            ASSERT_EQ(pixels.size(), expected.size());
            std::size_t differing = 0;
            for (std::size_t i = 0; i < pixels.size(); ++i)
                differing += pixels[i] != expected[i];
            EXPECT_EQ(differing, 0u);
        }
    }
}

TEST_F(SvgPictures, TheFirstDrawShowsAPictureStillBeingDrawn) {
    auto& camera = Make("Camera").Add<Camera>();
    camera.orthographicSize = 1;
    camera.backgroundColor = Color::Black();
    const Ref<RenderTarget> target = RenderTarget::Create(100, 100);
    camera.targetTexture = target;
    // Enough large pictures ahead of it that the workers have not reached the one drawn.
    std::vector<Sprite*> queue;
    for (int i = 0; i < 12; ++i)
        queue.push_back(SpriteFromSvg(Picture(1200, 1200, SizeAttributes(1200, 1200)), "ahead"));
    auto& shown = Make("Shown");
    shown.Add<SpriteRenderer>().SetSprite(SpriteFromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200"><rect width="200" height="200" fill="#3f7ae0"/></svg>)",
        "shown"));
    Frames(1);
    camera.Render();
    const std::vector<Color32> px = target->ReadPixels();
    EXPECT_EQ(px[50 * 100 + 50], (Color32{0x3f, 0x7a, 0xe0, 255}));
    for (Sprite* s : queue)
        EXPECT_EQ(s->GetTexture()->Width(), 1500);
}

TEST_F(SvgPictures, TheFirstDrawingWritesNothingIntoTheEnvironmentTheWorkersRead) {
    // Workers drawing pictures read the environment (their first call into SDL does): were the drawing context's
    // set-up to add a variable, the list they walk would be moved and freed under them. A process that made its
    // context in an earlier test has nothing left to show here.
    const auto variables = [] {
        std::vector<std::string> all;
        for (char** v = environ; *v; ++v)
            all.emplace_back(*v);
        return all;
    };
    for (int i = 0; i < 4; ++i)
        ASSERT_NE(SpriteFromSvg(Picture(600, 600, SizeAttributes(600, 600)), "ahead"), nullptr);
    const std::vector<std::string> before = variables();
    ASSERT_TRUE(Graphics::Available());
    std::vector<std::string> written;
    for (const std::string& v : variables())
        if (std::find(before.begin(), before.end(), v) == before.end())
            written.push_back(v);
    EXPECT_EQ(written, std::vector<std::string>{});
}

TEST_F(SvgPictures, PixelsSetBeforeThePictureIsDrawnStay) {
    std::vector<Sprite*> queue;
    for (int i = 0; i < 8; ++i)
        queue.push_back(SpriteFromSvg(Picture(1200, 1200, SizeAttributes(1200, 1200)), "ahead"));
    Sprite* repainted = SpriteFromSvg(Picture(80, 80, SizeAttributes(80, 80)), "repainted");
    Texture& texture = *repainted->GetTexture();
    texture.Reinitialize(4, 4);
    texture.SetPixel(1, 1, {9, 8, 7, 255});
    // A picture given up while still queued or drawing must neither crash nor land anywhere.
    for (Sprite* s : queue)
        world.DestroyImmediate(*s->GetTexture().Get());
    Frames(2);
    EXPECT_EQ(texture.Width(), 4);
    EXPECT_EQ(texture.GetPixel(1, 1), (Color32{9, 8, 7, 255}));
    EXPECT_EQ(texture.GetPixel(2, 2).a, 0);
}

} // namespace
} // namespace Mirrowen::Engine
