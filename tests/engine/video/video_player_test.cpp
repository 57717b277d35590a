/*
 * Plays short clips through a video player and checks its pictures, sound and events against the
 * game clock. Two clocks are involved: frames move game time, while a worker decodes in real time,
 * so tests that depend on the worker wait in a loop that runs frames and sleeps. Most tests get
 * their player from one helper, which wires it to a sound source, and then prepare it or simply
 * play it. The last ones load a clip from a scene, change the source and feed in files that cannot
 * be played.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/audio_system.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/render_target.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/video/video_player.hpp"
#include "testing/made_folders.hpp"
#include "testing/scratch_folder.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

std::filesystem::path TestVideo() {
    return Mirrowen::Testing::MadeFolder("MW_TEST_DATA", "test-data") / "videos" / "test_pattern.mp4";
}

struct Video : Testing::WorldTest {
    // Nothing is sent to a sound device, yet the source still keeps time, which the tests compare
    // with the player's.
    Video() { AudioSystem::UseOutput(AudioOutput::None); }

    // The object stays inactive until everything is set, so nothing wakes with play-on-awake still
    // on or without a file. Each call also points the shared sound pointer at the newest source.
    VideoPlayer& Player(const std::filesystem::path& file) {
        auto& o = Make("Screen");
        o.SetActive(false);
        sound = &o.Add<AudioSource>();
        sound->SetPlayOnAwake(false);
        auto& p = o.Add<VideoPlayer>();
        p.SetPlayOnAwake(false);
        p.SetUrl(file.string());
        p.SetAudioOutput(sound);
        o.SetActive(true);
        return p;
    }

    // Frames until a test holds, giving the worker real time; false after two seconds.
    template <class Test>
    bool FramesUntil(Test test) {
        // 400 rounds of 5 ms make the two seconds. Every round also moves the game clock by a
        // frame, so a clip that is playing goes on during the wait.
        for (int i = 0; i < 400 && !test(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Asked once more, because the last frame of the loop may have been the one that fulfilled
        // it.
        return test();
    }

    AudioSource* sound = nullptr;
};

TEST_F(Video, DecodesTheMadeClipInStepWithTheGameClock) {
    VideoPlayer& p = Player(TestVideo());
    int prepared = 0, ends = 0;
    p.Prepared.Add(nullptr, [&](Ref<VideoPlayer>) { ++prepared; });
    p.LoopPointReached.Add(nullptr, [&](Ref<VideoPlayer>) { ++ends; });
    p.Prepare();
    // Ready on the frame after it was asked, however slow the file is to open against the game's clock: the same
    // touches give the same game.
    Frames(1);
    ASSERT_TRUE(p.IsPrepared());
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(p.Width(), 160);
    EXPECT_EQ(p.Height(), 120);
    EXPECT_NEAR(p.Length(), 2, 0.05);
    // The first picture is there before playing.
    VideoFrame first = p.CurrentFrame();
    EXPECT_EQ(first.number, 1u);
    EXPECT_EQ(first.pixels.size(), 160u * 120 * 4);
    // Keeps the bytes of the first picture for the comparison after a second of play.
    const std::vector<std::uint8_t> firstPixels(first.pixels.begin(), first.pixels.end());
    // The sound track plays through the source, as long as the picture.
    ASSERT_TRUE(sound->Clip());
    EXPECT_NEAR(sound->Clip()->Length(), 2, 0.05);

    p.Play();
    EXPECT_TRUE(p.IsPlaying());
    EXPECT_TRUE(sound->IsPlaying());
    RunFor(1);
    EXPECT_NEAR(p.Time(), 1, 0.02);
    // 25 pictures a second; the worker keeps a few ahead, so none is missed here.
    EXPECT_NEAR(static_cast<double>(p.FrameNumber()), 1 + 25, 1.5);
    EXPECT_NEAR(p.CurrentFrame().time, 1, 0.05);
    const VideoFrame now = p.CurrentFrame();
    EXPECT_NE(std::vector<std::uint8_t>(now.pixels.begin(), now.pixels.end()), firstPixels); // the picture moves

    p.Pause();
    const auto held = p.FrameNumber();
    RunFor(0.5f);
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_EQ(p.FrameNumber(), held);
    p.Play();
    EXPECT_TRUE(sound->IsPlaying());
    // Sound and picture pick up from the same moment after the pause.
    EXPECT_NEAR(sound->Time(), p.Time(), 0.02);

    // With the second already played this makes 2.1, just past the clip's length of 2, so the end
    // is reported once. The last picture stays: 2 * 25 = 50.
    RunFor(1.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_NEAR(static_cast<double>(p.FrameNumber()), 50, 1.5);
}

TEST_F(Video, PicturesArriveInATargetTextureThatARawImageShows) {
    VideoPlayer& p = Player(TestVideo());
    // Deliberately the wrong size: preparing has to resize it to the picture.
    auto* shown = Texture::Create(1, 1);
    p.SetTargetTexture(shown);
    p.Prepare();
    ASSERT_TRUE(FramesUntil([&] { return p.IsPrepared(); }));
    ASSERT_EQ(shown->Width(), 160);
    ASSERT_EQ(shown->Height(), 120);
    // Compares 8 rows of 7 points, exactly and without alpha. Both sides count rows the same way,
    // so a flipped copy would fail.
    auto sameAsFrame = [&] {
        const VideoFrame f = p.CurrentFrame();
        for (int y = 0; y < 120; y += 17)
            for (int x = 0; x < 160; x += 23) {
                const std::size_t i = (static_cast<std::size_t>(y) * 160 + x) * 4;
                const Color32 c = shown->GetPixel(x, y);
                if (c.r != f.pixels[i] || c.g != f.pixels[i + 1] || c.b != f.pixels[i + 2])
                    return false;
            }
        return true;
    };
    EXPECT_TRUE(sameAsFrame());
    p.Play();
    RunFor(0.5f);
    // Half a second is about 13 pictures; the low bound leaves room for a worker that falls
    // behind.
    EXPECT_GT(p.FrameNumber(), 5u);
    EXPECT_TRUE(sameAsFrame()) << "every new picture is copied in";

    // On a canvas, the texture is what a raw image draws.
    auto& canvasObject = Make("Canvas");
    canvasObject.Add<RectTransform>();
    canvasObject.Add<Canvas>();
    auto& screen = Make("Screen picture", &canvasObject);
    auto& rect = screen.Add<RectTransform>();
    // Filling the canvas, on a target the size of the texture, puts each texture pixel on the same
    // target pixel, so both can be read at the same x and y.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    screen.Add<RawImage>().texture = Ref<Object>(shown);
    Frames(1);
    RenderTarget target(160, 120);
    Graphics::RenderAllCameras(target);
    const std::vector<Color32> drawn = target.ReadPixels();
    int close = 0;
    for (int y = 5; y < 120; y += 20)
        for (int x = 5; x < 160; x += 20) {
            const Color32 a = drawn[static_cast<std::size_t>(y) * 160 + x], b = shown->GetPixel(x, y);
            // Adds 1 for a point whose three channels differ by less than 12 in total, which
            // allows for rounding in the drawing.
            close += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 12;
        }
    EXPECT_GE(close, 40) << "of 48 points";
}

TEST_F(Video, ALoopReportsEachLapAndGoesOn) {
    VideoPlayer& p = Player(TestVideo());
    p.SetLooping(true);
    int ends = 0;
    p.LoopPointReached.Add(nullptr, [&](Ref<VideoPlayer>) { ++ends; });
    p.Play(); // prepares first
    ASSERT_TRUE(FramesUntil([&] { return p.IsPlaying(); }));
    RunFor(2.5f);
    // The worker may need real time to decode the second lap.
    ASSERT_TRUE(FramesUntil([&] { return p.CurrentFrame().time > 0.3; }));
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(p.IsPlaying());
    EXPECT_TRUE(sound->IsPlaying());
    // Numbers run on over the laps: 50 for the first and about 12 more for the half second after
    // it. Starting again at 1 would stay far below 55.
    EXPECT_GT(p.FrameNumber(), 55u);
}

TEST_F(Video, AScenePlaysAClipByItsContentNameAndAUrlLetsGoOfIt) {
    LoadScene("- {name: Television, VideoPlayer: {clip: videos/cartoon, playOnAwake: true}}\n");
    auto& p = *Find("Television").Get<VideoPlayer>();
    ASSERT_TRUE(p.Clip());
    ASSERT_TRUE(FramesUntil([&] { return p.IsPlaying(); })) << "made by the build from its recipe";
    // The width tells the two sources apart: 320 for the scene's clip, 160 for the test pattern
    // set afterwards.
    EXPECT_EQ(p.Width(), 320);
    EXPECT_GT(p.Length(), 7.5);
    p.SetUrl(TestVideo().string());
    EXPECT_FALSE(p.Clip());
    EXPECT_FALSE(p.IsPlaying()) << "a new source stops the player";
    // Play-on-awake does not start the new source, so it has to be played explicitly.
    p.Play();
    ASSERT_TRUE(FramesUntil([&] { return p.IsPlaying(); }));
    EXPECT_EQ(p.Width(), 160);
}

TEST_F(Video, ADamagedOrMissingVideoNamesItsPathAndTheGameGoesOn) {
    const Mirrowen::Testing::ScratchFolder scratch("mw-damaged-videos");
    const std::filesystem::path& dir = scratch.Path();
    const auto garbage = dir / "garbage.mp4";
    // The unnamed stream closes at the end of this statement, so the words are on disk before the
    // player opens the file.
    std::ofstream(garbage) << "not a video, only some words";
    for (const auto& file : {garbage, dir / "missing.mp4"}) {
        AllowError(file.string());
        VideoPlayer& p = Player(file);
        p.Play();
        // The worker reports; the player stays unprepared and the frames go on.
        FramesUntil([&] { return Errors().size() > 0 && Errors().back().find(file.string()) != std::string::npos; });
        Frames(10);
        EXPECT_FALSE(p.IsPrepared());
        EXPECT_FALSE(p.IsPlaying());
        EXPECT_EQ(p.CurrentFrame().pixels.size(), 0u);
    }
    // One report for each file, not one for each frame that passed.
    EXPECT_EQ(Errors().size(), 2u);
}

} // namespace
} // namespace Mirrowen::Engine
