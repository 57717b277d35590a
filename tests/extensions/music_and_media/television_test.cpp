// The television under real taps: one tap shows nothing new, two quick taps fill the screen and play the film, a
// tap in full screen comes back; the film's end comes back by itself.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/audio/audio_system.hpp"
#include "extensions/music_and_media/television.hpp"
#include "extensions/things_fixture.hpp"
#include "testing/made_folders.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

std::string TestFilm() {
    return (Mirrowen::Testing::MadeFolder("MW_TEST_DATA", "test-data") / "videos" / "test_pattern.mp4").string();
}

class Television : public ThingsTest {
protected:
    Television() {
        Engine::AudioSystem::UseOutput(Engine::AudioOutput::None);
        Room("- {name: TV, use: music_and_media/television, at: [0, 0], with: {clip: \"" + TestFilm() + "\"}}\n");
        tv = Find("TV").Get<MWEVideoPlayer>().Get();
    }
    // Frames with real time for the decoder, until the test holds; false after about two seconds.
    template <class Test>
    bool FramesUntil(Test test) {
        for (int i = 0; i < 400 && !test(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return test();
    }
    MWEVideoPlayer* tv = nullptr;
};

TEST_F(Television, TwoQuickTapsFillTheScreenAndPlayTheFilm) {
    const Engine::SpriteRenderer& screen = *Find("TV/Screen").Get<Engine::SpriteRenderer>();
    ASSERT_TRUE(std::filesystem::exists(TestFilm())) << TestFilm();
    RunFor(1.1f); // a second after the last single tap, which counts from the start
    Tap({0, 0});
    RunFor(1.2f);
    EXPECT_FALSE(tv->IsFullScreen()) << "a single tap";
    EXPECT_FALSE(tv->VideoPlayer()->IsPlaying()) << "plays nothing by itself";
    Tap({0, 0});
    RunFor(0.3f);
    Tap({0, 0});
    ASSERT_TRUE(tv->IsFullScreen());
    EXPECT_TRUE(MWEVideoPlayer::FullScreenQuad()->ActiveSelf()) << "the room is covered";
    EXPECT_TRUE(FramesUntil([&] { return tv->VideoPlayer()->IsPlaying(); }));
    EXPECT_TRUE(FramesUntil([&] { return screen.GetSprite() && screen.GetSprite()->Name() != "tv_still"; }))
        << "the film shows on the screen";
    EXPECT_GT(screen.GetTransform().LocalScale().x, 2) << "filling the view";
    Tap({0, 0});
    EXPECT_FALSE(tv->IsFullScreen()) << "a tap comes back";
    EXPECT_FALSE(MWEVideoPlayer::FullScreenQuad()->ActiveSelf());
    EXPECT_NEAR(screen.GetTransform().LocalScale().x, 1, 1e-4f);
    // Full screen again, the film plays to its end and the television comes back with its still picture.
    RunFor(1.2f);
    Tap({0, 0});
    RunFor(0.2f);
    Tap({0, 0});
    ASSERT_TRUE(tv->IsFullScreen());
    EXPECT_TRUE(FramesUntil([&] { return !tv->IsFullScreen(); }));
    EXPECT_EQ(screen.GetSprite()->Name(), "tv_still");
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
