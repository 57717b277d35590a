/*
 * Drives a banner in a small scene and checks when it is visible, how far the camera's play area
 * makes room for it, and how its sizes are worked out. One scene object carries display, game
 * behaviour and bounds adjuster, and the first two share a single counter asset, so a handle held
 * on that counter hides the banner. A scene test installs its fake advert, builds the scene, moves
 * the camera and lets frames pass before it looks. The size tests need no scene, but change global
 * screen settings and put the size back to 1280 by 720.
 */
#include <gtest/gtest.h>

#include "core/camera/mw_camera_bounds.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "features/adverts/placement/banner.hpp"
#include "features/adverts/placement/banner_layout.hpp"
#include "features/adverts/placement_fixture.hpp"

namespace Mirrowen::Features::Testing {
namespace {

class BannerTest : public PlacementTest {
protected:
    // The text in more is glued to the end of the scene's list, so it must itself be list items
    // that begin with a dash. Both references to the counter are set after the load and before the
    // two frames run.
    void Banner(const std::string& more = "") {
        counter = &Asset<Core::ScriptableHandle>("handles/banner", "ScriptableHandle: {}");
        LoadScene(
            "- {name: Banner, BannerDisplay: {}, BannerAdsGameBehaviour: {}, CameraBoundsAdjuster: {_bannerDisplay: "
            ".}}\n" +
            more);
        display = Find("Banner").Get<BannerDisplay>().Get();
        display->_hideCounterBanner = Ref<Core::ScriptableHandle>(counter);
        Find("Banner").Get<BannerAdsGameBehaviour>()->_hideCounterBanner = Ref<Core::ScriptableHandle>(counter);
        Frames(2);
    }
    Core::ScriptableHandle* counter = nullptr;
    BannerDisplay* display = nullptr;
};

TEST_F(BannerTest, TheBannerShowsOnlyWhileNobodyHoldsAHandle) {
    auto banner = Install(std::make_shared<FakeBanner>());
    Banner();
    EXPECT_FALSE(banner->visible) << "nothing shows before the first event";
    camera->GoToRoom("Kitchen", 0.5f, 0);
    Frames(2);
    EXPECT_TRUE(banner->visible);

    // No frame runs between taking a handle and the check, so hiding and showing must happen
    // inside GetHandle and Dispose themselves.
    auto handle = counter->GetHandle();
    EXPECT_FALSE(banner->visible);
    EXPECT_FALSE(display->Banner());
    handle.Dispose();
    EXPECT_TRUE(banner->visible);
    auto again = counter->GetHandle();
    EXPECT_FALSE(banner->visible);
    again.Dispose();

    Find("Banner").SetActive(false);
    EXPECT_FALSE(banner->visible);
}

TEST_F(BannerTest, TheMapAndTheMainMenuHideTheBannerButALowerCaseNameDoesNot) {
    auto banner = Install(std::make_shared<FakeBanner>());
    general->rooms.push_back(CameraTest::Room("GPS", 70, 80));
    general->rooms.push_back(CameraTest::Room("mainmenu", 90, 100));
    Banner();
    camera->GoToRoom("GPS", 0.5f, 0);
    Frames(2);
    // Entering GPS takes one handle and leaving it gives that handle back, so the count goes 0, 1,
    // 0. A handle kept by mistake would leave the banner hidden in mainmenu.
    EXPECT_EQ(counter->Counter().RefCount(), 1u);
    EXPECT_FALSE(banner->visible);
    camera->GoToRoom("mainmenu", 0.5f, 0);
    Frames(2);
    EXPECT_EQ(counter->Counter().RefCount(), 0u);
    EXPECT_TRUE(banner->visible);
}

TEST_F(BannerTest, ThePlayAreaEndsBelowTheBannersStrip) {
    Install(std::make_shared<FakeBanner>());
    Banner();
    RunFor(0.2f);
    auto& bounds = *Find("Camera").Get<Core::MWCameraBounds>();
    // 720 pixels high: a strip of 90 pixels, an eighth of the view's 7.68 world units.
    EXPECT_NEAR(bounds.bonusHeight, -0.96f, 1e-4f);
    // Switching off must put back exactly zero at once, hence the exact comparison and no frame in
    // between.
    Find("Banner").Get<CameraBoundsAdjuster>()->SetEnabled(false);
    EXPECT_EQ(bounds.bonusHeight, 0);
}

TEST(BannerSize, TheStripIsAnEighthOfTheScreenRoundedDown) {
    // 1081 / 8 is 135.125 and gives 135; the other two heights divide evenly.
    for (auto [height, strip] : {std::pair{1920, 240}, {1081, 135}, {720, 90}}) {
        Engine::Screen::SetSize(1080, height);
        EXPECT_EQ(BannerDisplay::HeightInPixels(), strip) << height;
    }
    Engine::Screen::SetSize(1280, 720);
}

TEST(BannerSize, TheMenuMovesDownByItsPointsInCanvasUnits) {
    Engine::Screen::SetSize(1920, 1080);
    MoveMainMenuUnderBanner::screenDensity = 420;
    Engine::Canvas canvas;
    canvas.scaling = Engine::CanvasScaling::ScaleWithScreenSize;
    canvas.referenceResolution = {1920, 1080};
    // Matching by height alone, with reference and screen both 1080 high, makes one canvas unit
    // one pixel. At 420 dots per inch 50 points are 50 * 420 / 160 = 131.25 pixels, and so 131.25
    // units.
    canvas.matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(MoveMainMenuUnderBanner::DpToCanvasPixels(50, &canvas), 131.25f);
    MoveMainMenuUnderBanner::screenDensity = 0;
    Engine::Screen::SetSize(1280, 720);
}

} // namespace
} // namespace Mirrowen::Features::Testing
