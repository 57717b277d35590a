// The main screen's camera comes to the front when the boot's splash ends, not before.
#include <gtest/gtest.h>

#include "core/boot/splash_animation.hpp"
#include "engine/render/camera.hpp"
#include "features/rewards/main_screen.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Features::Testing {
namespace {

using MainScreen = Mirrowen::Testing::WorldTest;

// The splash's tween lasts half a second, so the two looks, at 0.3 and 0.6 seconds, fall on either
// side of its end. Until then the camera keeps depth 3 from the scene; afterwards it has depth 0.
TEST_F(MainScreen, ItsCameraComesToTheFrontOnceTheSplashHasEnded) {
    LoadScene("- {name: Splash, SplashAnimation: {_completedAnimation: /Splash}, TweenAnimation: {tweens: [{kind: "
              "Scale, to: [2, 2, 1], seconds: 0.5}]}}\n"
              "- {name: Main, Camera: {depth: 3}, MainScreenController: {_splashAnimation: /Splash, _camera: .}}\n");
    auto& camera = *Find("Main").Get<Engine::Camera>();
    // The controller gets a frame to start before the splash plays.
    Frames(1);
    Find("Splash").Get<Core::SplashAnimation>()->Play();
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(camera.depth, 3);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(camera.depth, 0);
}

} // namespace
} // namespace Mirrowen::Features::Testing
