// The on-screen stick under real touches through the interface.
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "menus/interface/joystick.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Menus::Testing {
namespace {

using Engine::TouchScript;

// Sends scripted touches through the canvas to a stick and records each vector it reports. The
// screen and the canvas are both 1280 by 720 and the base is anchored to the corner, so touch
// positions and the knob's position compare directly in pixels. The base is 200 wide around (200,
// 200), which gives a radius of 100.
struct Joystick : Mirrowen::Testing::WorldTest {
    Engine::EventSystem events;
    MWJoystick* stick = nullptr;
    std::vector<Vec3> reports;

    Joystick() {
        Engine::Input::Attach(world);
        Engine::Screen::SetSize(1280, 720);
        Engine::Canvas::SetScreen({.size = {1280, 720}});
        auto& canvas = Make("Canvas");
        canvas.Add<Engine::Canvas>();
        canvas.Add<Engine::CanvasHitTester>();
        auto& base = Make("Base", &canvas);
        // Inactive until the knob and the listener are set, so the stick doesn't start half wired.
        base.SetActive(false);
        auto& r = base.Add<Engine::RectTransform>();
        r.SetAnchors({0, 0}, {0, 0});
        r.SetAnchoredPosition({200, 200});
        r.SetSizeDelta({200, 200});
        base.Add<Engine::Image>();
        auto& knob = Make("Knob", &base);
        auto& k = knob.Add<Engine::RectTransform>();
        k.SetSizeDelta({80, 80});
        stick = &base.Add<MWJoystick>();
        stick->joystick = Ref<Engine::RectTransform>(&k);
        stick->dragged.Add(nullptr, [this](Vec3 v) { reports.push_back(v); });
        base.SetActive(true);
        Frames(2);
    }
    // The input state is static, so it is cleared here rather than carried into the next test.
    ~Joystick() override { Engine::Input::Reset(); }
    Vec2 Knob() const {
        const Vec3 p = stick->joystick->GetTransform().Position();
        return {p.x, p.y};
    }
};

TEST_F(Joystick, HeldPastItsRadiusItReportsAUnitVectorAndLetGoItEasesBackSilently) {
    TouchScript::Down(1, {200, 200});
    Frames(1);
    EXPECT_NE(stick->PointerID(), MWJoystick::Released);
    // 200 pixels from the centre is twice the radius: the knob stops at 200 + 100 = 300 and the
    // report is capped at length 1.
    TouchScript::Move(1, {400, 200});
    RunFor(1);
    ASSERT_FALSE(reports.empty());
    EXPECT_NEAR(reports.back().x, 1, 1e-3f);
    EXPECT_NEAR(reports.back().y, 0, 1e-3f);
    EXPECT_NEAR(Knob().x, 300, 0.5f) << "held at the radius";

    // Half the radius gives a quarter of the strength.
    TouchScript::Move(1, {200, 250});
    RunFor(1);
    // The finger is 50 of 100 pixels up, and the strength is the square of that share: 0.5 * 0.5 =
    // 0.25.
    EXPECT_NEAR(reports.back().y, 0.25f, 1e-3f);

    TouchScript::Up(1, {200, 250});
    Frames(1);
    // Cleared a frame after the release, so only reports sent while the knob eases back would
    // count.
    reports.clear();
    RunFor(1);
    EXPECT_TRUE(reports.empty());
    EXPECT_NEAR((Knob() - Vec2{200, 200}).Magnitude(), 0, 0.5f);
}

TEST_F(Joystick, ATouchThatEndsWithoutAPointerUpIsALetGo) {
    TouchScript::Down(1, {200, 200});
    Frames(1);
    TouchScript::Move(1, {400, 200});
    RunFor(0.5f);
    // The overlay is switched off while the finger lifts: the stick hears no pointer-up.
    stick->SetEnabled(false);
    TouchScript::Up(1, {400, 200});
    Frames(2);
    // Switched on again only after the touch is gone, so the stick has to find out for itself that
    // its pointer no longer exists.
    stick->SetEnabled(true);
    reports.clear();
    RunFor(1);
    EXPECT_TRUE(reports.empty()) << "no steering towards the screen's corner";
    EXPECT_EQ(stick->PointerID(), MWJoystick::Released);
    EXPECT_NEAR((Knob() - Vec2{200, 200}).Magnitude(), 0, 0.5f);
}

} // namespace
} // namespace Mirrowen::Menus::Testing
