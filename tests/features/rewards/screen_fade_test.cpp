// The full-screen fade: dark and clear over its times, one banner handle however often it goes dark, and the first
// fade stays the one callers reach.
#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "features/rewards/screen_fade.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Features::Testing {
namespace {

struct ScreenFade : Mirrowen::Testing::WorldTest {
    Core::ScriptableHandle* banner = new Core::ScriptableHandle();
    FadeInOut* fade = nullptr;
    Engine::Image* image = nullptr;

    ScreenFade() {
        FadeInOut::instance = {};
        auto& o = Make("Fade");
        image = &o.Add<Engine::Image>();
        image->color.a = 0;
        fade = &o.Add<FadeInOut>();
        fade->img = Ref<Engine::Image>(image);
        fade->_hideBanner = Ref<Core::ScriptableHandle>(banner);
        Frames(1);
    }
    std::uint32_t Hidden() const { return banner->Counter().RefCount(); }
};

TEST_F(ScreenFade, GoesDarkAndClearWithOneBannerHandle) {
    EXPECT_EQ(FadeInOut::Find(), fade);
    fade->OnFadeOut(); // without a fade in: only the picture
    EXPECT_EQ(Hidden(), 0u);

    fade->OnFadeIn();
    fade->OnFadeIn();
    EXPECT_EQ(Hidden(), 1u);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(image->color.a, 1);

    fade->OnFadeOut();
    EXPECT_EQ(Hidden(), 0u);
    RunFor(0.3f);
    EXPECT_GT(image->color.a, 0);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(image->color.a, 0);
}

TEST_F(ScreenFade, ALaterFadeLeavesTheFirstAndADestroyedOneFreesTheBanner) {
    auto& second = Make("Second").Add<FadeInOut>();
    Frames(1);
    EXPECT_EQ(FadeInOut::Find(), fade);
    (void)second;

    fade->OnFadeIn();
    Engine::Destroy(fade->Owner());
    Frames(2);
    EXPECT_EQ(Hidden(), 0u);
    EXPECT_EQ(FadeInOut::Find(), nullptr);
}

} // namespace
} // namespace Mirrowen::Features::Testing
