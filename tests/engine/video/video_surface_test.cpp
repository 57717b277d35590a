// A video surface shows its player's pictures on the sprite of its own object, fitted inside its size, and gives the
// sprite back when cleared; two surfaces of one player share the texture it draws into.
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/audio/audio_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/video/video_player.hpp"
#include "engine/video/video_surface.hpp"
#include "testing/made_folders.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

struct Surface : Testing::WorldTest {
    Surface() { AudioSystem::UseOutput(AudioOutput::None); }

    VideoPlayer& Player() {
        auto& o = Make("Film");
        o.SetActive(false);
        auto& p = o.Add<VideoPlayer>();
        p.SetPlayOnAwake(false);
        p.SetUrl((Mirrowen::Testing::MadeFolder("MW_TEST_DATA", "test-data") / "videos" / "test_pattern.mp4").string());
        o.SetActive(true);
        return p;
    }
    VideoSurface& On(VideoPlayer& player, Vec2 size, Ref<Sprite> idle = {}) {
        auto& o = Make("Screen");
        o.SetActive(false);
        o.Add<SpriteRenderer>().SetSprite(idle);
        auto& s = o.Add<VideoSurface>();
        s.player = Ref<VideoPlayer>(&player);
        s.size = size;
        o.SetActive(true);
        return s;
    }
    template <class Test>
    bool FramesUntil(Test test) {
        for (int i = 0; i < 400 && !test(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return test();
    }
};

TEST_F(Surface, ShowsThePicturesFittedInsideItsSizeAndGivesTheSpriteBack) {
    VideoPlayer& player = Player();
    const Ref<Sprite> idle(Sprite::Create(Ref<Texture>(Texture::Create(4, 4)), 1));
    VideoSurface& wide = On(player, {3, 2}, idle);
    VideoSurface& tall = On(player, {1, 5});
    Frames(1);
    ASSERT_TRUE(wide.Picture());
    EXPECT_EQ(wide.Picture().Get(), tall.Picture().Get()) << "one texture for both";
    EXPECT_FALSE(wide.Showing()) << "nothing before the first picture";
    EXPECT_EQ(wide.Get<SpriteRenderer>()->GetSprite().Get(), idle.Get());
    player.Prepare();
    player.Play();
    ASSERT_TRUE(FramesUntil([&] { return wide.Showing() && tall.Showing(); }));
    // The clip is 160 x 120: inside 3 x 2 it is 2 high, inside 1 x 5 it is 1 wide.
    const Vec2 wideSize = wide.Get<SpriteRenderer>()->GetSprite()->Size();
    EXPECT_NEAR(wideSize.y, 2, 1e-3f);
    EXPECT_NEAR(wideSize.x, 8.f / 3, 1e-3f);
    EXPECT_NEAR(tall.Get<SpriteRenderer>()->GetSprite()->Size().x, 1, 1e-3f);
    wide.Clear();
    EXPECT_FALSE(wide.Showing());
    EXPECT_EQ(wide.Get<SpriteRenderer>()->GetSprite().Get(), idle.Get()) << "its own sprite back";
    ASSERT_TRUE(FramesUntil([&] { return wide.Showing(); })) << "and the next picture shows again";
}

} // namespace
} // namespace Mirrowen::Engine
