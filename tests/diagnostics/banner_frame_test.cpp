/*
 * Loads a small canvas, types into its two text fields and reads the frame's size back, then
 * toggles one object through a static call. The first test goes through a loaded component wired
 * to its fields and frame by scene paths. The second needs no such component, since CallMyBanner
 * is handed the object itself.
 */
#include <gtest/gtest.h>

#include "diagnostics/banner_frame.hpp"
#include "diagnostics/diagnostics_fixture.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_field.hpp"

namespace Mirrowen::Diagnostics::Testing {
namespace {

using BannerFrameTest = DiagnosticsTest;

// What is typed sizes the frame at once: a number its width or height, an emptied field nothing, letters 0.
TEST_F(BannerFrameTest, TheTypedSizeIsTheFramesAtOnce) {
    LoadScene(R"(
- name: Canvas
  Canvas: {}
  children:
    - name: Banner
      CallBanner: {widthField: ./Width, heightField: ./Height, frameTransform: ./Frame}
      children:
        - {name: Width, RectTransform: {}, TextField: {}, Text: {}}
        - {name: Height, RectTransform: {}, TextField: {}, Text: {}}
        - {name: Frame, RectTransform: {sizeDelta: [320, 50]}}
)");
    Frames(1);
    EXPECT_EQ(CallBanner::instance.Get(), Find("Canvas/Banner").Get<CallBanner>().Get());
    auto& width = *Find("Canvas/Banner/Width").Get<Engine::TextField>();
    auto& height = *Find("Canvas/Banner/Height").Get<Engine::TextField>();
    auto& frame = *Find("Canvas/Banner/Frame").Get<Engine::RectTransform>();
    // The rows build on each other, so their order matters: the frame begins at 320 by 50 and each
    // row starts from the size the last one left. "90" gives 300 by 90 because 300 was typed two
    // rows earlier, and "12x" counts as letters, giving 0 and not 12.
    const struct {
        Engine::TextField* field;
        const char* typed;
        Vec2 size;
    } cases[] = {
        {&width, "300", {300, 50}}, {&width, "", {300, 50}},  {&height, "90", {300, 90}},
        {&width, "wide", {0, 90}},  {&height, "12x", {0, 0}}, {&width, "99999999999", {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // No frame runs between this and the checks, so the size has to change within the SetText
        // call.
        c.field->SetText(c.typed);
        EXPECT_FLOAT_EQ(frame.SizeDelta().x, c.size.x);
        EXPECT_FLOAT_EQ(frame.SizeDelta().y, c.size.y);
    }
}

TEST_F(BannerFrameTest, TheBannerCallShowsAHiddenObjectAndHidesAShownOne) {
    LoadScene("- {name: Banner, active: false}");
    Engine::SceneObject& banner = Find("Banner");
    CallBanner::CallMyBanner(banner);
    EXPECT_TRUE(banner.ActiveInHierarchy());
    CallBanner::CallMyBanner(banner);
    EXPECT_FALSE(banner.ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Diagnostics::Testing
