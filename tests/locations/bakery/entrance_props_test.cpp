// The entrance's balloons, the glass in the shop door and the cake in the window, under real taps.
#include <gtest/gtest.h>

#include <string>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/bakery/entrance/balloons.hpp"
#include "locations/bakery/entrance/window_cake.hpp"
#include "locations/bakery/entrance/window_glass.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Each test builds its own small room from scene text, then alternates taps with runs of the clock
// and reads the result back from the scene. Drawn and Touchable ask whether the renderer and the
// collider are enabled, which is separate from whether the object is active, so a popped balloon
// or broken pane can vanish and refuse touches while its object stays in the scene.
class EntrancePropsTest : public LocationTest {
protected:
    float Scale(const std::string& name) { return Named(name).GetTransform().LocalScale().x; }
    bool Drawn(const std::string& path) { return Named(path).Get<Engine::SpriteRenderer>()->Enabled(); }
    bool Touchable(const std::string& name) { return Named(name).Get<Engine::BoxCollider2D>()->Enabled(); }
};

TEST_F(EntrancePropsTest, ABalloonSwellsPopsAndGrowsBackAndARoomChangeMendsItAtOnce) {
    Room(R"(
- name: Balloon
  at: [0, 1]
  layer: 8
  BoxCollider2D: {size: [1, 1.2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  SpriteRenderer: {sprite: "emoji:🎈"}
  MWCBakeryEntranceBallons: {}
)");
    Component<MWCBakeryEntranceBallons>("Balloon").popSound = Clip("pop");
    Tap({0, 1});
    // The swelling is still under way when the tap returns, so this is only a lower bound; the
    // full 1.5 is checked after another 0.25 s.
    EXPECT_GT(Scale("Balloon"), 1.1f) << "it swells";
    EXPECT_FALSE(Touchable("Balloon"));
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(Scale("Balloon"), 1.5f);
    EXPECT_FALSE(Drawn("Balloon")) << "popped";
    Tap({0, 1});
    // 0.25 s and 24.6 s make 24.85 s before the next check, and 0.5 s more makes 25.35 s, besides
    // what the taps take. The balloon has to reappear between those two moments.
    RunFor(24.6f);
    EXPECT_FALSE(Drawn("Balloon")) << "a tap on a popped balloon does nothing";
    RunFor(0.5f);
    EXPECT_TRUE(Drawn("Balloon"));
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(Scale("Balloon"), 1);
    EXPECT_TRUE(Touchable("Balloon"));
    EXPECT_FALSE(Component<MWCBakeryEntranceBallons>("Balloon").Busy());

    Tap({0, 1});
    RunFor(0.5f);
    ASSERT_FALSE(Drawn("Balloon"));
    // No frame runs between raising the event and the checks below, so the mending has to happen
    // inside the event's handler.
    Core::MWCameraManager::Instance->onRoomChanged.Raise(Core::RoomInformations{});
    EXPECT_TRUE(Drawn("Balloon"));
    EXPECT_FLOAT_EQ(Scale("Balloon"), 1);
    EXPECT_TRUE(Touchable("Balloon"));
    // Longer than the wait of about 25 s seen above, so a regrowth still scheduled from the pop
    // would have come due by now.
    RunFor(26);
    EXPECT_FLOAT_EQ(Scale("Balloon"), 1) << "the growing back it had scheduled does not play on the whole balloon";
    Tap({0, 1});
    EXPECT_TRUE(Component<MWCBakeryEntranceBallons>("Balloon").Busy()) << "and it can be popped again";
}

// The scene text stops after "isBroken: " and the flag supplies the rest. A broken pane also gets
// state 0 and a disabled Whole picture, so that the scene agrees with itself; an unbroken one
// leaves state at the component's default.
std::string Pane(bool broken) {
    return std::string(R"(
- name: Pane
  at: [0, 1]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBakeryGlasses: {respawnTime: 4, windowSocket: "/Window#MWHovering", isBroken: )") +
           (broken ? "true, state: 0" : "false") + R"(}
  children:
    - {name: Cracked, SpriteRenderer: {sprite: "emoji:🕸️", enabled: false}}
    - {name: Whole, SpriteRenderer: {sprite: "emoji:⬜", enabled: )" +
           (broken ? "false" : "true") + R"(}}
- {name: Window, at: [0, 1], use: toys/hover_region, with: {tag: Test\Window, size: [1.5, 1.2]}}
)";
}

// The state is 0 once cracked and 1 when whole again. Cracking alone does not set isBroken; the
// second tap does, and it also takes away the pane's collider and the hover region named by
// windowSocket.
TEST_F(EntrancePropsTest, TheDoorGlassCracksThenShattersAndIsWholeAgainAfterItsTime) {
    Room(Pane(false));
    auto& pane = Component<MWCBakeryGlasses>("Pane");
    pane.glassTap = Clip("tap");
    pane.glassBreak = Clip("break");
    Tap({0, 1});
    EXPECT_EQ(pane.state, 0);
    EXPECT_TRUE(Drawn("Cracked"));
    EXPECT_FALSE(Drawn("Whole"));
    EXPECT_FALSE(pane.isBroken);
    Tap({0, 1});
    EXPECT_TRUE(pane.isBroken);
    EXPECT_FALSE(Drawn("Cracked"));
    EXPECT_FALSE(Touchable("Pane"));
    EXPECT_FALSE(Named("Window").ActiveSelf());
    // respawnTime is 4, so the pane must still be broken at 3.8 s and whole at 4.2 s.
    RunFor(3.8f);
    EXPECT_TRUE(pane.isBroken);
    RunFor(0.4f);
    EXPECT_FALSE(pane.isBroken);
    EXPECT_EQ(pane.state, 1);
    EXPECT_TRUE(Drawn("Whole"));
    EXPECT_TRUE(Touchable("Pane"));
    EXPECT_TRUE(Named("Window").ActiveSelf());
}

// Nothing is tapped here: the countdown has to start from the isBroken flag loaded with the scene,
// and it runs the same 4 s.
TEST_F(EntrancePropsTest, APaneSetBrokenInTheSceneIsWholeAfterItsTime) {
    Room(Pane(true));
    auto& pane = Component<MWCBakeryGlasses>("Pane");
    RunFor(3.8f);
    EXPECT_TRUE(pane.isBroken);
    RunFor(0.4f);
    EXPECT_FALSE(pane.isBroken);
    EXPECT_TRUE(Drawn("Whole"));
}

TEST_F(EntrancePropsTest, NineTapsCutNineSlicesTheFirstWithTheDecorationAndTheTenthNothing) {
    std::string states;
    for (int i = 0; i < 10; ++i)
        states += "    - {name: State " + std::to_string(i) + R"(, SpriteRenderer: {sprite: "emoji:🎂"}}
)";
    Room(R"(
- name: Cake
  at: [0, 3.2]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCEntranceWindowCakeHandler:
    slice: /Slice
    cakeStates: [./State 0, ./State 1, ./State 2, ./State 3, ./State 4, ./State 5, ./State 6, ./State 7, ./State 8, ./State 9]
    topDecoration: ./Cherry
  children:
    - {name: Cherry, active: false, SpriteRenderer: {sprite: "emoji:🍒"}}
)" + states +
         R"(
- {name: Slice, active: false, use: toys/draggable, at: [5, 3], with: {id: 990, picture: "emoji:🍰", size: [0.6, 0.6]},
   MWPhysics: {placementLayers: [9]}}
)");
    auto& cake = Component<MWCEntranceWindowCakeHandler>("Cake");
    // Joins the indexes of the active states in rising order, so "49" means State 4 and State 9
    // show together. This reads clearly only while the indexes have one digit.
    auto shown = [&] {
        std::string s;
        for (int i = 0; i < 10; ++i)
            if (Named("Cake/State " + std::to_string(i)).ActiveSelf())
                s += std::to_string(i);
        return s;
    };
    // The scene text leaves all ten states active and the cherry inactive, so both checks depend
    // on the handler setting up the cake when the room starts.
    EXPECT_EQ(shown(), "49");
    EXPECT_TRUE(Named("Cherry").ActiveSelf());
    // Taps 1 to 4 step State 9 down to State 5 while State 4 stays; tap 5 removes State 5. Taps 6
    // to 8 step State 4 down to State 1, and tap 9 leaves nothing. State 0 is not shown at any
    // step, which is why ten states give nine slices.
    const char* after[] = {"48", "47", "46", "45", "4", "3", "2", "1", ""};
    for (int tap = 0; tap < 9; ++tap) {
        Tap({0, 3.2f});
        EXPECT_EQ(shown(), after[tap]) << "tap " << tap + 1;
        RunFor(1); // the slice falls out of the way
    }
    EXPECT_EQ(cake.SlicesLeft(), 0);
    Engine::Transform& handler = Named("Cake").GetTransform();
    // Only direct children of the cake and of the floor are counted. The inactive Slice is a root
    // object of its own, so it does not add to the nine.
    int slices = 0;
    for (int i = 0; i < handler.ChildCount(); ++i)
        if (handler.Child(i)->Owner().Get<MWDraggableObject>())
            ++slices;
    for (Engine::Scene* s : world.Scenes())
        for (Engine::SceneObject* r : s->Roots())
            if (r->Name() == "Floor")
                for (int i = 0; i < r->GetTransform().ChildCount(); ++i)
                    if (r->GetTransform().Child(i)->Owner().Get<MWDraggableObject>())
                        ++slices;
    EXPECT_EQ(slices, 9) << "each tap cut one slice, fallen to the floor or still under the cake";
    Engine::Transform* cherryParent = Named("Cherry").GetTransform().Parent();
    // Stops the test here if the cherry has no parent, since the next line dereferences it.
    ASSERT_NE(cherryParent, nullptr);
    EXPECT_TRUE(cherryParent->Owner().Get<MWDraggableObject>()) << "the first slice carries the decoration";
    Tap({0, 3.2f});
    EXPECT_EQ(cake.SlicesLeft(), 0);
    EXPECT_EQ(shown(), "");
}

} // namespace
} // namespace Mirrowen::Locations::Testing
