// A world for the overlay's panels: a development build of the app the test names, data assets written on the spot,
// and buttons pressed as a click reaches them.
#pragma once

#include <string>

#include "diagnostics/overlay.hpp"
#include "engine/device/device.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "features/rewards/rewards_fixture.hpp"

namespace Mirrowen::Diagnostics::Testing {

class DiagnosticsTest : public Features::Testing::RewardsTest {
protected:
    DiagnosticsTest() {
        AutoTest::instance = {};
        Engine::App::SetDebugBuild(true);
        Engine::App::SetIdentifier("org.mirrowen.house");
    }
    ~DiagnosticsTest() override {
        AutoTest::instance = {};
        Engine::App::SetDebugBuild(std::nullopt);
        Engine::App::SetIdentifier("com.mirrowen.game");
    }

    void Click(std::string_view path) { Find(path).Get<Engine::Button>()->OnClick.Raise(); }
    std::string TextOf(std::string_view path) { return Find(path).Get<Engine::Text>()->text; }
    bool Exists(std::string_view path) { return Engine::SceneObject::Find(path) != nullptr; }
};

} // namespace Mirrowen::Diagnostics::Testing
