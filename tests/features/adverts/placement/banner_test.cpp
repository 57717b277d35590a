/*
 * Drives the banner display inside a loaded scene and checks its effect on the advert, on the
 * camera's play area and on interface rows near the top of the canvas. The scene tests build their
 * world with Banner() and then send the camera to a room, since a room change is what first brings
 * an installed advert up. Whoever wants the banner hidden takes a handle from one shared asset,
 * and the banner returns when the count is back at zero. The BannerSize tests need no scene and
 * check the size arithmetic alone.
 */
#include <gtest/gtest.h>

#include "core/camera/mw_camera_bounds.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "features/adverts/placement/banner.hpp"
#include "features/adverts/placement/banner_layout.hpp"
#include "features/adverts/placement/placement_fixture.hpp"

namespace Mirrowen::Features::Testing {
namespace {

class BannerTest : public PlacementTest {
protected:
    // The text in more is appended after the banner's own entry, so it must be further entries of
    // the same YAML list. An advert wanted from the start is installed before this call.
    void Banner(const std::string& more = "") {
        counter = &Asset<Core::ScriptableHandle>("handles/banner", "ScriptableHandle: {}");
        LoadScene(
            "- {name: Banner, BannerDisplay: {}, BannerAdsGameBehaviour: {}, CameraBoundsAdjuster: {_bannerDisplay: "
            ".}}\n" +
            more);
        display = Find("Banner").Get<BannerDisplay>().Get();
        // Both components get the same asset, so a handle taken by either of them, or by a test
        // through counter, is counted in one place.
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

    // No frame runs between taking or disposing a handle and the checks, so the banner has to
    // follow the count within the call itself.
    auto handle = counter->GetHandle();
    EXPECT_FALSE(banner->visible);
    EXPECT_FALSE(display->Banner());
    handle.Dispose();
    EXPECT_TRUE(banner->visible);
    auto again = counter->GetHandle();
    EXPECT_FALSE(banner->visible);
    again.Dispose();

    // The last handle is gone by now, so what hides the banner here is the deactivation and not
    // the count.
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
    EXPECT_EQ(counter->Counter().RefCount(), 1u);
    EXPECT_FALSE(banner->visible);
    camera->GoToRoom("mainmenu", 0.5f, 0);
    Frames(2);
    // The map's handle has been released, and "mainmenu" takes none: the case of the name matters
    // here, although ShowInterstitialBehaviour::IsSpecialRoom accepts the same spelling.
    EXPECT_EQ(counter->Counter().RefCount(), 0u);
    EXPECT_TRUE(banner->visible);
}

TEST_F(BannerTest, ThePlayAreaEndsBelowTheBannersStrip) {
    Install(std::make_shared<FakeBanner>());
    Banner();
    camera->GoToRoom("Kitchen", 0.5f, 0);
    RunFor(0.2f);
    auto& bounds = *Find("Camera").Get<Core::MWCameraBounds>();
    // 720 pixels high: a strip of 90 pixels, an eighth of the view's 7.68 world units.
    EXPECT_NEAR(bounds.bonusHeight, -0.96f, 1e-4f);
    Find("Banner").Get<CameraBoundsAdjuster>()->SetEnabled(false);
    EXPECT_EQ(bounds.bonusHeight, 0);
}

// The black bar of a 720-high canvas, and a canvas of buttons whose placing behaviour and rows a test adds.
constexpr const char* BarAndButtons = R"(
- name: Bar canvas
  Canvas: {scaling: ScaleWithScreenSize, referenceResolution: [1280, 720], matchWidthOrHeight: 1}
  BorderController: {_scaler: ., blackBorder: ./Bar}
  children:
    - {name: Bar, RectTransform: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 90]}}
- name: Buttons
  Canvas: {scaling: ScaleWithScreenSize, referenceResolution: [1280, 720], matchWidthOrHeight: 1}
)";

TEST_F(BannerTest, TheInterfacesTopRowStandsBelowTheBarWhileItShowsAndGoesBackWithIt) {
    general->rooms.push_back(CameraTest::Room("MainMenu", 70, 80));
    Install(std::make_shared<FakeBanner>());
    // BarAndButtons ends inside the Buttons entry, so this text goes on with two spaces of indent
    // and adds a component and children to that entry.
    Banner(std::string(BarAndButtons) + R"(  UnderBannerBar: {}
  children:
    - {name: Top, RectTransform: {anchorMin: [0.5, 1], anchorMax: [0.5, 1], anchoredPosition: [0, -14]}}
    - {name: Low, RectTransform: {anchorMin: [0.5, 0], anchorMax: [0.5, 0], anchoredPosition: [0, 24]}}
)");
    auto y = [&](const std::string& name) {
        return Find("Buttons/" + name).Get<Engine::RectTransform>()->AnchoredPosition().y;
    };
    camera->GoToRoom("Kitchen", 0.5f, 0);
    Frames(2);
    EXPECT_FLOAT_EQ(y("Top"), -14 - 90) << "the bar's 90 units of a 720-high canvas";
    EXPECT_FLOAT_EQ(y("Low"), 24) << "what stands at the bottom stays";
    camera->GoToRoom("MainMenu", 0.5f, 0);
    Frames(2);
    EXPECT_FLOAT_EQ(y("Top"), -14) << "no bar in the main menu, so the row is back where it was placed";
}

TEST_F(BannerTest, ARowThatKeepsItsLowerEdgeShrinksUnderTheAdvertOrDropsWhenItWouldShrinkTooFar) {
    general->rooms.push_back(CameraTest::Room("MainMenu", 70, 80));
    Install(std::make_shared<FakeBanner>());
    // Dolls hangs by its top and ends at -14 - 100 = -114. Middle is held by its centre and spans
    // -24 to -144. Thin ends at -74, which leaves little room below the advert.
    Banner(std::string(BarAndButtons) + R"(  UnderBannerBar: {keepLowerEdge: true}
  children:
    - {name: Dolls, RectTransform: {anchorMin: [0.5, 1], anchorMax: [0.5, 1], pivot: [0.5, 1], anchoredPosition: [0, -14], sizeDelta: [100, 100]}}
    - {name: Middle, RectTransform: {anchorMin: [1, 1], anchorMax: [1, 1], pivot: [1, 0.5], anchoredPosition: [-24, -84], sizeDelta: [120, 120]}}
    - {name: Thin, RectTransform: {anchorMin: [0.5, 1], anchorMax: [0.5, 1], pivot: [0.5, 1], anchoredPosition: [0, -14], sizeDelta: [100, 60]}}
)");
    auto rect = [&](const std::string& name) { return Find("Buttons/" + name).Get<Engine::RectTransform>(); };
    // Where a row ends, measured down from the canvas's top, at its scale now.
    auto lowerEdge = [&](const std::string& name) {
        const Ref<Engine::RectTransform> r = rect(name);
        // The pivot's share of the scaled height lies below the anchored point. For Middle under
        // the advert that gives -99 - 0.5 * 120 * 0.75 = -144, the same as -84 - 0.5 * 120 without
        // a banner.
        return r->AnchoredPosition().y - r->Pivot().y * r->SizeDelta().y * r->GetTransform().LocalScale().y;
    };
    camera->GoToRoom("Kitchen", 0.5f, 0);
    Frames(2);
    // The advert's 50 points are 50 units here; 4 more between it and the row.
    EXPECT_FLOAT_EQ(lowerEdge("Dolls"), -114) << "the row ends where it ends without a banner";
    // The row may start at -(50 + 4) = -54 and must end at -114, which leaves 60 units for a
    // height of 100.
    EXPECT_FLOAT_EQ(rect("Dolls")->GetTransform().LocalScale().x, 0.6f) << "60 of its 100 units fit under the advert";
    EXPECT_FLOAT_EQ(rect("Dolls")->AnchoredPosition().y, -54);
    EXPECT_FLOAT_EQ(lowerEdge("Middle"), -144) << "a row held by its middle keeps its lower edge too";
    // From -54 to -144 there are 90 units for a height of 120.
    EXPECT_FLOAT_EQ(rect("Middle")->GetTransform().LocalScale().y, 0.75f);
    // Shrinking would leave -54 to -74, a scale of 1/3, so the row drops by the bar's whole 90
    // units to -104 instead. The limit lies between this 1/3 and the 0.6 that Dolls still accepts.
    EXPECT_FLOAT_EQ(rect("Thin")->AnchoredPosition().y, -14 - 90)
        << "20 of its 60 units would be left: it moves down under the bar whole instead";
    EXPECT_FLOAT_EQ(rect("Thin")->GetTransform().LocalScale().y, 1);
    camera->GoToRoom("MainMenu", 0.5f, 0);
    Frames(2);
    EXPECT_FLOAT_EQ(rect("Dolls")->AnchoredPosition().y, -14) << "no bar: back where it was placed";
    EXPECT_FLOAT_EQ(rect("Dolls")->GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(rect("Middle")->AnchoredPosition().y, -84);
}

TEST_F(BannerTest, WithNoBannerToShowTheRoomsKeepTheWholeScreen) {
    // No advert is installed yet. The scene is written out in full because its BorderController
    // also names the banner display, a link that BarAndButtons does not have.
    Banner(R"(
- name: Bar canvas
  Canvas: {scaling: ScaleWithScreenSize, referenceResolution: [1280, 720], matchWidthOrHeight: 1}
  BorderController: {_scaler: ., blackBorder: ./Bar, _bannerDisplay: /Banner}
  children:
    - {name: Bar, RectTransform: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 90]}}
)");
    auto& bounds = *Find("Camera").Get<Core::MWCameraBounds>();
    auto bar = [&] { return Find("Bar canvas/Bar").ActiveSelf(); };
    camera->GoToRoom("Kitchen", 0.5f, 0);
    RunFor(0.2f);
    EXPECT_FALSE(bar()) << "no advert loaded: no black strip";
    EXPECT_EQ(bounds.bonusHeight, 0);

    // A banner that loads later takes its strip at once, and gives it back when a handle hides it.
    Install(std::make_shared<FakeBanner>());
    display->ChangeBannerState(); // as the advert system says when its state changes
    EXPECT_TRUE(bar());
    EXPECT_NEAR(bounds.bonusHeight, -0.96f, 1e-4f);
    auto handle = counter->GetHandle();
    EXPECT_FALSE(bar());
    EXPECT_EQ(bounds.bonusHeight, 0);
    handle.Dispose();
    EXPECT_TRUE(bar());
}

TEST(BannerSize, SmartBannersWinOverLargeOnes) {
    using Sizes = Ads::Config::IronSourceAdsConfig::BannerSizes;
    using State = BannerServerHandler::BannerState;
    const std::pair<State, Sizes> cases[] = {
        {State{.ironsource_LargeBanners = true, .ironsource_SmartBanners = true}, Sizes::ADAPTIVE},
        {State{.ironsource_SmartBanners = true}, Sizes::ADAPTIVE},
        {State{.ironsource_LargeBanners = true}, Sizes::LARGE},
        {State{}, Sizes::BANNER},
    };
    for (const auto& [state, size] : cases)
        EXPECT_EQ(BannerServerHandler::IronSourceSizeFor(state), static_cast<int>(size));
}

TEST(BannerSize, TheStripIsAnEighthOfTheScreenRoundedDown) {
    // 1920 / 8 = 240 and 720 / 8 = 90 are exact, while 1081 / 8 = 135.125 shows the fraction being
    // dropped.
    for (auto [height, strip] : {std::pair{1920, 240}, {1081, 135}, {720, 90}}) {
        Engine::Screen::SetSize(1080, height);
        EXPECT_EQ(BannerDisplay::HeightInPixels(), strip) << height;
    }
    // The screen size is static and outlives the test, so it goes back to the height that gives
    // the 90-pixel strip used above.
    Engine::Screen::SetSize(1280, 720);
}

TEST(BannerSize, TheMenuMovesDownByItsPointsInCanvasUnits) {
    Engine::Screen::SetSize(1920, 1080);
    MoveMainMenuUnderBanner::screenDensity = 420;
    Engine::Canvas canvas;
    canvas.scaling = Engine::CanvasScaling::ScaleWithScreenSize;
    canvas.referenceResolution = {1920, 1080};
    canvas.matchWidthOrHeight = 1;
    // 50 points at 420 dots per inch are 50 * 420 / 160 = 131.25 pixels. Screen and reference
    // resolution are equal, so the canvas scale is 1 and pixels are canvas units.
    EXPECT_FLOAT_EQ(MoveMainMenuUnderBanner::DpToCanvasPixels(50, &canvas), 131.25f);
    MoveMainMenuUnderBanner::screenDensity = 0;
    Engine::Screen::SetSize(1280, 720);
}

} // namespace
} // namespace Mirrowen::Features::Testing
