// The road-grid map opened over a room: the room's camera stays the main one, the map keeps the fingers from what
// lies under it, and its close button takes it away and gives the room its fingers back.
#include <gtest/gtest.h>

#include "core/scenes/supervisor_scene_loader.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "extensions/extensions_fixture.hpp"

namespace Mirrowen::Features {
namespace {

using Engine::Ref;
using Engine::TouchScript;
using Engine::Vec2;

struct RoadGridOverARoom : Extensions::Testing::ExtensionsTest {};

TEST_F(RoadGridOverARoom, TheMapTakesTheFingersUntilItIsClosed) {
    Room(R"(
- {name: Loader, SupervisorSceneLoader: {}}
- {name: Top, use: toys/tappable, at: [0, 0], with: {picture: "emoji:🪀"}}
)");
    Ref<Core::MWClickableObject> top = Find("Top").Get<Core::MWClickableObject>();
    int presses = 0;
    top->OnPointerDown.Add(nullptr, [&](Ref<Core::MWBehaviour>, Vec2) { ++presses; });
    auto tap = [&] {
        TouchScript::Down(1, Pixel({0, 0}));
        Frames(2);
        TouchScript::Up(1, Pixel({0, 0}));
        Frames(2);
    };
    tap();
    ASSERT_EQ(presses, 1);
    const Ref<Engine::Camera> roomCamera = Engine::Camera::Main();

    Ref<Core::SupervisorSceneLoader> loader = Find("Loader").Get<Core::SupervisorSceneLoader>();
    loader->StartSceneAdditive("overlays/RoadGridMap");
    Frames(3);
    ASSERT_TRUE(world.FindScene("overlays/RoadGridMap"));
    EXPECT_EQ(Engine::Camera::Main(), roomCamera) << "the room's camera is still the main one";
    tap();
    EXPECT_EQ(presses, 1) << "the map took the finger";

    Engine::Transform* close = nullptr;
    for (Engine::SceneObject* root : world.FindScene("overlays/RoadGridMap")->Roots())
        if (root->Name() == "Map buttons")
            close = root->GetTransform().Find("Close button");
    ASSERT_TRUE(close);
    close->Owner().Get<Engine::Button>()->WhenPointerClick({});
    Frames(3);
    EXPECT_FALSE(world.FindScene("overlays/RoadGridMap"));
    tap();
    EXPECT_EQ(presses, 2);
}

} // namespace
} // namespace Mirrowen::Features
