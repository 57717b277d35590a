// What a picture holds in memory: packed once a worker has drawn it or once it is uploaded, unpacked again for
// whoever reads it or draws it anew, and always the same pixels. A texture set pixel by pixel keeps what was set.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/gl/backend.hpp"
#include "engine/render/render_target.hpp"
#include "engine/render/sprite_loading.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

constexpr Color32 Orange{0xe0, 0x7a, 0x3f, 255}, SkyBlue{0x3f, 0x7a, 0xe0, 255}, Pink{250, 20, 160, 255};

// Orange on the left third, a blue disc on the right, clear elsewhere: drawn art as the house has it. Without a
// stated size only the rasteriser can measure it, so it is drawn on the spot; with one, a worker draws it.
std::string SvgArt(int w, int h, bool stated) {
    const std::string size = stated ? "width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" " : "";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + "viewBox=\"0 0 " + std::to_string(w) + " " +
           std::to_string(h) + "\"><rect width=\"" + std::to_string(w / 3) + "\" height=\"" + std::to_string(h) +
           "\" fill=\"#e07a3f\"/><circle cx=\"" + std::to_string(w * 2 / 3) + "\" cy=\"" + std::to_string(h / 2) +
           "\" r=\"" + std::to_string(std::min(w, h) / 3) + "\" fill=\"#3f7ae0\"/></svg>";
}

std::size_t Raw(const Texture& t) {
    return static_cast<std::size_t>(t.Width()) * t.Height() * sizeof(Color32);
}

// Waits, a few seconds at most, for the workers to bring what the texture holds below a tenth of its raw size.
bool Packed(const Texture& t) {
    for (int i = 0; i < 1000 && t.MemoryBytes() * 10 > Raw(t); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return t.MemoryBytes() * 10 <= Raw(t);
}

std::vector<Color32> Copy(std::span<const Color32> pixels) {
    return {pixels.begin(), pixels.end()};
}

// A camera two units high over a picture that fills it, drawn into a target of 100 x 100.
struct TextureMemory : Testing::WorldTest {
    TextureMemory() {
        auto& c = Make("Camera");
        c.GetTransform().SetPosition({0, 0, -10});
        camera = &c.Add<Camera>();
        camera->orthographicSize = 1;
        camera->backgroundColor = Color::Black();
        target = RenderTarget::Create(100, 100);
        camera->targetTexture = target;
    }
    void Show(Sprite* sprite) {
        auto& o = Make("Shown");
        o.GetTransform().SetLocalScale({2 / sprite->Size().x, 2 / sprite->Size().y, 1});
        o.Add<SpriteRenderer>().SetSprite(sprite);
    }
    // The target's pixel at (x, y) after drawing the camera now.
    Color32 Drawn(int x, int y) {
        camera->Render();
        return target->ReadPixels()[static_cast<std::size_t>(y) * 100 + x];
    }

    Camera* camera;
    Ref<RenderTarget> target;
};

TEST_F(TextureMemory, APictureDrawnOnAWorkerIsHeldPackedAndReadsBackTheSame) {
    const std::vector<Color32> expected =
        Copy(SpriteFromSvg(SvgArt(400, 300, false), "reference")->GetTexture()->Pixels());
    Sprite* sprite = SpriteFromSvg(SvgArt(400, 300, true), "picture");
    const Texture& texture = *sprite->GetTexture();
    ASSERT_TRUE(Packed(texture)) << texture.MemoryBytes() << " of " << Raw(texture) << " bytes";
    EXPECT_EQ(Copy(texture.Pixels()), expected);
    EXPECT_GT(texture.MemoryBytes(), Raw(texture)) << "read: unpacked beside its packed copy";

    // Shown: the upload takes the pixels, and the unpacked copy goes.
    Show(sprite);
    Frames(1);
    EXPECT_EQ(Drawn(10, 50), Orange);
    EXPECT_EQ(Drawn(66, 50), SkyBlue);
    EXPECT_LE(texture.MemoryBytes() * 10, Raw(texture));
    EXPECT_EQ(texture.GetPixel(10, 100), expected[100 * texture.Width() + 10]);
}

TEST_F(TextureMemory, APictureReadAtOnceIsPackedAfterItsUpload) {
    Sprite* sprite = SpriteFromSvg(SvgArt(400, 300, false), "picture");
    const Texture& texture = *sprite->GetTexture();
    const std::vector<Color32> expected = Copy(texture.Pixels());
    EXPECT_GE(texture.MemoryBytes(), Raw(texture));
    Show(sprite);
    Frames(1);
    EXPECT_EQ(Drawn(10, 50), Orange);
    ASSERT_TRUE(Packed(texture)) << texture.MemoryBytes() << " of " << Raw(texture) << " bytes";
    EXPECT_EQ(Copy(texture.Pixels()), expected);
}

TEST_F(TextureMemory, AnEmojiIsHeldPackedToo) {
    Sprite* reference = LoadSprite("emoji:🍎");
    ASSERT_NE(reference, nullptr);
    const std::vector<Color32> expected = Copy(reference->GetTexture()->Pixels());
    const Texture& texture = *LoadSprite("emoji:🍎")->GetTexture();
    ASSERT_TRUE(Packed(texture)) << texture.MemoryBytes() << " of " << Raw(texture) << " bytes";
    EXPECT_EQ(Copy(texture.Pixels()), expected);
}

TEST_F(TextureMemory, PixelsSetOnAPackedPictureSurviveItsUploads) {
    Sprite* sprite = SpriteFromSvg(SvgArt(400, 300, true), "picture");
    Texture& texture = *sprite->GetTexture();
    ASSERT_TRUE(Packed(texture));
    Show(sprite);
    Frames(1);
    EXPECT_EQ(Drawn(10, 50), Orange);
    // Paint the whole left half pink, pixel by pixel and all at once, and show it twice.
    for (int y = 0; y < texture.Height(); ++y)
        for (int x = 0; x < texture.Width() / 2; ++x)
            texture.SetPixel(x, y, Pink);
    texture.Apply();
    for (int i = 0; i < 2; ++i) {
        Frames(1);
        EXPECT_EQ(Drawn(10, 50), Pink);
        std::this_thread::sleep_for(std::chrono::milliseconds(50)); // time for a worker that would pack it
    }
    EXPECT_EQ(texture.GetPixel(5, 5), Pink);
    std::vector<Color32> all(texture.Pixels().begin(), texture.Pixels().end());
    std::fill(all.begin(), all.end(), SkyBlue);
    texture.SetPixels(all);
    texture.Apply();
    Frames(1);
    EXPECT_EQ(Drawn(10, 50), SkyBlue);
    EXPECT_EQ(texture.GetPixel(5, 5), SkyBlue);
}

// A new drawing context, as after the window is closed and another opened, knows none of the old uploads: each
// texture is uploaded again from what it holds, also one that is no longer readable.
TEST_F(TextureMemory, ANewDrawingContextGetsEveryPictureAgain) {
    Sprite* picture = SpriteFromSvg(SvgArt(400, 300, true), "picture");
    ASSERT_TRUE(Packed(*picture->GetTexture()));
    Texture* sealed = Texture::Create(8, 8);
    sealed->SetPixels(std::vector<Color32>(64, Pink));
    sealed->Apply(true);
    Show(picture);
    auto& over = Make("Over");
    over.GetTransform().SetPosition({0.5f, -0.5f, -1});
    over.GetTransform().SetLocalScale({12.5f, 12.5f, 1});
    over.Add<SpriteRenderer>().SetSprite(Sprite::Create(sealed, 100));
    Frames(1);
    EXPECT_EQ(Drawn(10, 50), Orange);
    EXPECT_EQ(Drawn(75, 25), Pink);
    EXPECT_FALSE(sealed->IsReadable());

    Gl::ForgetWindowContext();
    Frames(1);
    EXPECT_EQ(Drawn(10, 50), Orange);
    EXPECT_EQ(Drawn(66, 50), SkyBlue);
    EXPECT_EQ(Drawn(75, 25), Pink);
}

} // namespace
} // namespace Mirrowen::Engine
