// Reading pictures pixel by pixel: a sprite on its own grid whatever its texture's scale or place in an atlas, and
// the colour the screen shows at one pixel.
#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/screen_pixel.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_pixels.hpp"
#include "engine/render/sprite_renderer.hpp"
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

} // namespace
} // namespace Mirrowen::Engine
