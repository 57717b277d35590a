// Reading pictures pixel by pixel: a sprite on its own grid whatever its texture's scale or place in an atlas, and
// the colour the screen shows at one pixel.
#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/screen_pixel.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_mask.hpp"
#include "engine/render/sprite_pixels.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

using PixelReading = Testing::WorldTest;

const Color32 Red{255, 0, 0, 255}, Blue{0, 0, 255, 255}, Clear{0, 0, 0, 0};

// A texture of w x h whose left half is red and right half blue.
Ref<Texture> Halves(int w, int h) {
    auto* t = Texture::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel(x, y, x < w / 2 ? Red : Blue);
    t->Apply();
    return t;
}

TEST_F(PixelReading, ASpriteIsReadOnItsOwnGrid) {
    // Drawn at twice its size (200 texture pixels a unit): the grid stays 100 a unit, 4 x 2 pixels.
    const SpritePixels twice(Sprite::Create(Halves(8, 4), {0, 0, 8, 4}, {0.5f, 0.5f}, 200));
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice.Width(), 4);
    EXPECT_EQ(twice.Height(), 2);
    EXPECT_EQ(Color32::From(twice.At(1, 1)), Red);
    EXPECT_EQ(Color32::From(twice.At(2, 0)), Blue);
    // Outside the grid nothing wraps.
    for (const auto& [x, y] : {std::pair{-1, 0}, {4, 0}, {0, 2}, {0, -1}})
        EXPECT_EQ(Color32::From(twice.At(x, y)), Clear) << x << "," << y;
    // A sprite that is the right half of its texture, as in an atlas, starts at its rectangle.
    const SpritePixels right(Sprite::Create(Halves(8, 4), {4, 0, 4, 4}, {0.5f, 0.5f}, 100));
    EXPECT_EQ(right.Width(), 4);
    EXPECT_EQ(Color32::From(right.At(0, 0)), Blue);
    EXPECT_FALSE(SpritePixels(Ref<Sprite>{}));
}

TEST_F(PixelReading, TheScreenIsReadAtOnePixel) {
    Screen::SetSize(100, 100);
    auto& c = Make("Camera");
    c.GetTransform().SetPosition({0, 0, -10});
    auto& camera = c.Add<Camera>();
    camera.orthographicSize = 1;
    camera.backgroundColor = Color::Black();
    auto& picture = Make("Picture");
    picture.Add<SpriteRenderer>().SetSprite(Sprite::Create(Halves(200, 200), 100));
    EXPECT_EQ(Color32::From(ReadScreenPixel(20, 50)), Red);
    EXPECT_EQ(Color32::From(ReadScreenPixel(80, 10)), Blue);
    EXPECT_EQ(Color32::From(ReadScreenPixel(100, 50)), Clear);
    EXPECT_EQ(Color32::From(ReadScreenPixel(-1, 0)), Clear);
    Screen::SetSize(1280, 720);
}

TEST_F(PixelReading, OnePixelReadsWhatTheWholeViewShows) {
    // A picture whose every pixel differs, turned, seen by a camera over the whole screen and one over its upper
    // right quarter, a masked square, and an interface panel over them: a pixel drawn alone must be the one the whole
    // view shows.
    Screen::SetSize(64, 48);
    auto& c = Make("Camera");
    c.GetTransform().SetPosition({0, 0, -10});
    auto& camera = c.Add<Camera>();
    camera.orthographicSize = 1;
    camera.backgroundColor = Color::Black();
    auto& corner = Make("Corner camera");
    corner.GetTransform().SetPosition({0.3f, 0.2f, -10});
    auto& second = corner.Add<Camera>();
    second.orthographicSize = 0.6f;
    second.depth = 1;
    second.rect = {0.5f, 0.5f, 0.5f, 0.5f};
    second.backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    auto* t = Texture::Create(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            t->SetPixel(x, y, Color32{static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y * 6), 90, 255});
    t->Apply();
    auto& picture = Make("Picture");
    picture.GetTransform().SetEulerAngles({0, 0, 30});
    picture.GetTransform().SetLocalScale({3, 3, 1});
    picture.Add<SpriteRenderer>().SetSprite(Sprite::Create(t, 100));
    // A square seen only outside a mask over the left part of the view: the mask is left out where it cannot reach.
    auto& m = Make("Mask");
    m.GetTransform().SetPosition({-0.9f, 0, 0});
    m.Add<SpriteMask>().sprite = Sprite::Create(Halves(60, 200), 100);
    auto& square = Make("Square");
    square.GetTransform().SetPosition({-0.8f, -0.5f, 0});
    auto& outside = square.Add<SpriteRenderer>();
    outside.SetSprite(Sprite::Create(Halves(60, 60), 100));
    outside.SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    outside.SetSortingOrder(5);
    auto& canvas = Make("Canvas");
    canvas.Add<RectTransform>();
    canvas.Add<Canvas>().mode = CanvasMode::Overlay;
    auto& panel = Make("Panel", &canvas);
    auto& r = panel.Add<RectTransform>();
    r.SetAnchors({0, 0}, {0, 0});
    r.SetPivot({0, 0});
    r.SetSizeDelta({20, 10});
    r.SetAnchoredPosition({4, 30});
    panel.Add<Image>().color = {1, 0.5f, 0, 1};
    Frames(1);
    RenderTarget whole(64, 48);
    Graphics::RenderAllCameras(whole);
    const std::vector<Color32> shown = whole.ReadPixels();
    int differing = 0;
    for (int y = 0; y < 48; y += 2)
        for (int x = 0; x < 64; x += 2)
            if (Color32::From(ReadScreenPixel(x, y)) != shown[static_cast<std::size_t>(y) * 64 + x]) {
                ++differing;
                ADD_FAILURE() << "pixel " << x << "," << y;
            }
    EXPECT_EQ(differing, 0);
    // Each kind of picture is in the test: the panel, the corner camera's background, the picture, the masked square.
    EXPECT_EQ(Color32::From(ReadScreenPixel(10, 33)), (Color32{255, 128, 0, 255}));
    EXPECT_EQ(Color32::From(ReadScreenPixel(62, 46)), Color32::From(second.backgroundColor));
    EXPECT_NE(Color32::From(ReadScreenPixel(28, 20)), Color32::From(Color::Black()));
    EXPECT_EQ(Color32::From(ReadScreenPixel(18, 12)), Blue); // the square beside the mask
    EXPECT_NE(Color32::From(ReadScreenPixel(14, 12)), Blue); // and under it
    Screen::SetSize(1280, 720);
}

} // namespace
} // namespace Mirrowen::Engine
