// The yard's small fixtures: the door bell and the flower pots.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/grandparents/yard/door_bell.hpp"
#include "locations/grandparents/yard/flower_pots.hpp"
#include "locations/grandparents/yard/hose_coil.hpp"
#include "locations/grandparents/yard/nozzle_holster.hpp"
#include "locations/grandparents/yard/porch_light.hpp"
#include "locations/grandparents/yard/tiled_path.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Adds nothing to the shared fixture: each test loads a small room with just the fixture it is
// about.
class YardFixturesTest : public LocationTest {};

TEST_F(YardFixturesTest, TheBellRingsLitForASecondTakingNoTapMeanwhile) {
    Room(R"(
- name: Bell
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  SpriteRenderer: {sprite: "emoji:🔔", enabled: false}
  MWCGrandparentsDoorBell: {bellSound: sounds/ding}
)");
    // The lit picture is stored disabled, so finding it enabled means that the bell is ringing.
    const auto& lit = Component<Engine::SpriteRenderer>("Bell");
    const auto& collider = Component<Engine::BoxCollider2D>("Bell");
    Tap({0, 0});
    EXPECT_TRUE(lit.Enabled());
    EXPECT_FALSE(collider.Enabled()) << "no new ring meanwhile";
    EXPECT_TRUE(Playing(Component<MWCGrandparentsDoorBell>("Bell").bellSound));
    RunFor(0.5f);
    // A tap in the middle of the ring. If it were taken and started the second afresh, the bell
    // would still be lit at the checks after the next half second.
    Tap({0, 0});
    EXPECT_TRUE(lit.Enabled());
    RunFor(0.5f);
    EXPECT_FALSE(lit.Enabled());
    EXPECT_TRUE(collider.Enabled());
}

TEST_F(YardFixturesTest, APotSlidesAwayFromTheFingerAndPressedAtItsMiddleGoesLeft) {
    // Where the finger lands, the impulse handed out for it and the resulting speed. At mass 1 the
    // impulse equals the speed, so a draw of 1.5 gives 1.5. The press at exactly 0 is the tie
    // between the two sides and counts as a press on the right.
    struct Case {
        float pressX, draw, velocity;
    };
    // The impulse is drawn from 0.1 to 2 to the right, or from -2 to -0.1 to the left; the pot weighs 1.
    for (const Case c : {Case{-0.3f, 1.5f, 1.5f}, Case{0.3f, -0.5f, -0.5f}, Case{0, -2, -2}}) {
        Room(R"(
- name: Pot
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  Rigidbody2D: {gravityScale: 0, mass: 1}
  MWClickableObject: {actAsBackground: false}
  MWCGrandparentsMovingPots: {}
)");
        auto& body = Component<Engine::Rigidbody2D>("Pot");
        // Must come before the press, which is when the pot draws its impulse.
        Engine::ScriptDraws({c.draw});
        Press({c.pressX, 0});
        EXPECT_NEAR(body.Velocity().x, c.velocity, 0.05f) << c.pressX;
        // No draw left over shows that the press really used the scripted value.
        EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
        Release();
        // The next pass loads another pot with the same name at the same place, so this one has to
        // be gone at once or it could be found or pressed instead.
        Engine::DestroyImmediate(Named("Pot"));
    }
}

// The holster fits everything here; only the garden's seed bags and watering cans pass over it.
TEST_F(YardFixturesTest, TheHolsterLetsSeedBagsAndWateringCansPassOverIt) {
    // The holster and the nozzle share one tag, so the tag alone cannot explain a difference
    // between the nozzle and the garden tools.
    Room(R"(
- {name: Holster, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWSocket: {socketTag: {name: Garden\SeedHole}}, MWCGrandparentsIgnoreWateringCan: {}}
- {name: Seeds, use: garden/flower_seed_bag, at: [3, 0], with: {id: 701}}
- {name: Can, use: garden/watering_can, at: [-3, 0], with: {id: 702}}
- {name: Nozzle, use: toys/draggable, at: [0, 3], with: {id: 703, picture: "emoji:🚿", tags: [{socketTag: {name: Garden\SeedHole}}]}}
)");
    auto& holster = Component<MWSocket>("Holster");
    for (const char* thing : {"Seeds", "Can"}) {
        // Searches from the named object downwards, so it does not matter whether the prefab keeps
        // its draggable on the root or on a child.
        auto* draggable = Named(thing).GetInChildren<MWDraggableObject>().Get();
        ASSERT_NE(draggable, nullptr) << thing;
        EXPECT_TRUE(MWCGrandparentsIgnoreWateringCan::IsGardenTool(*draggable)) << thing;
        // Asks the socket's own question rather than dropping the thing on it. True means that the
        // socket ignores the draggable, so this also shows that the component has registered its
        // answer with the socket.
        EXPECT_TRUE(holster.draggableIgnoreInterogations.Invoke(Ref<MWDraggableObject>(draggable), Vec2{0, 0}))
            << thing;
    }
    EXPECT_FALSE(holster.draggableIgnoreInterogations.Invoke(Ref<MWDraggableObject>(&Thing("Nozzle")), Vec2{0, 0}));
}

// The hook unrolls the hose only from its own coil; anything else hung there stays and unrolls nothing.
TEST_F(YardFixturesTest, OnlyTheHoseCoilHungOnTheHookUnrollsTheHose) {
    // The rope and the coil carry the same tag and differ in their data string, "rope" against
    // "circleHose". The hook accepts two items, so the rope left hanging there does not keep the
    // coil out.
    Room(R"(
- name: Yard
  children:
    - {name: Hose, active: false, MWIdentifier: {ID: 711}}
    - {name: Reel, active: false, MWIdentifier: {ID: 712}}
    - name: Hook
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWSocket: {socketTag: {name: Garden\HoseHook}, maxAcceptedItems: 2, objectsSplits: 2}
      MWCGrandparentsHoseReceiver: {hose: {_target: ../Hose, _objectId: 711}, hoseEnd: {_target: ../Hose, _objectId: 711}, clickable: {_target: ../Reel, _objectId: 712}}
    - {name: Rope, use: toys/draggable, at: [3, 0], with: {id: 713, picture: "emoji:🪢", tags: [{socketTag: {name: Garden\HoseHook}}]}, MWEDataHolder: {strings: rope}}
    - {name: Coil, use: toys/draggable, at: [-3, 0], with: {id: 714, picture: "emoji:➰", tags: [{socketTag: {name: Garden\HoseHook}}]}, MWEDataHolder: {strings: circleHose}}
)");
    auto& hook = Component<MWSocket>("Yard/Hook");
    // The rope has to come first: once the coil had shown the hose, an active hose would say
    // nothing about the rope.
    ASSERT_TRUE(hook.Receive(Thing("Rope")));
    RunFor(0.5f);
    EXPECT_FALSE(Named("Yard/Hose").ActiveSelf());
    EXPECT_TRUE(Named("Rope").ActiveSelf()) << "it stays in the hook";
    ASSERT_TRUE(hook.Receive(Thing("Coil")));
    // Leaves time for the coil to settle in the hook before the result is read.
    RunFor(0.5f);
    EXPECT_TRUE(Named("Yard/Hose").ActiveSelf());
    EXPECT_TRUE(Named("Yard/Reel").ActiveSelf());
    EXPECT_FALSE(Named("Coil").ActiveSelf()) << "the coil has become the hose";
}

TEST_F(YardFixturesTest, TheLightSwitchShowsTheLitOrTheDarkLook) {
    Room(R"(
- name: Yard
  children:
    - {name: Switch, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCGrandparentGarageLightSwitch: {onStates: [../Lit], offStates: [../Dark], onSound: sounds/switch_click}}
    - {name: Lit, active: false}
    - {name: Dark}
)");
    // The stored look is the dark one, with Lit inactive and Dark active. The first tap swaps them
    // and the second swaps them back, so both lists are checked in both directions.
    auto& light = Component<MWCGrandparentGarageLightSwitch>("Yard/Switch");
    Tap({0, 0});
    EXPECT_TRUE(light.isOn);
    EXPECT_TRUE(Named("Yard/Lit").ActiveSelf());
    EXPECT_FALSE(Named("Yard/Dark").ActiveSelf());
    Tap({0, 0});
    EXPECT_FALSE(Named("Yard/Lit").ActiveSelf());
    EXPECT_TRUE(Named("Yard/Dark").ActiveSelf());
}

TEST_F(YardFixturesTest, TheTilerSizesOnlyATiledPictureWithBothSizesSet) {
    // A draw mode, the two sizes asked for and whether they should be applied. The first row meets
    // all the conditions and each later row breaks just one of them, so a failure points to the
    // condition concerned.
    struct Case {
        const char* mode;
        float width, height;
        bool sized;
    };
    for (const Case c : {Case{"Tiled", 5, 0.5f, true}, Case{"Tiled", 0, 0.5f, false}, Case{"Tiled", 5, 0, false},
                         Case{"Simple", 5, 0.5f, false}}) {
        // The picture starts at 1 by 1, a size no row asks for, so an untouched picture cannot be
        // mistaken for a sized one. std::to_string writes 0.5 as 0.500000, which reads back as the
        // same float.
        Room(std::string("- {name: Path, SpriteRenderer: {sprite: \"emoji:🪨\", drawMode: ") + c.mode +
             ", size: [1, 1]}, MWCGrandparentSpriteTiler: {newWidth: " + std::to_string(c.width) +
             ", newHeight: " + std::to_string(c.height) + "}}\n");
        const Vec2 size = Component<Engine::SpriteRenderer>("Path").Size();
        EXPECT_EQ(size, c.sized ? (Vec2{c.width, c.height}) : (Vec2{1, 1}))
            << c.mode << " " << c.width << "x" << c.height;
        // Removes the path before the next pass creates another under the same name, so that the
        // lookup finds the new one.
        Engine::DestroyImmediate(Named("Path"));
    }
}

} // namespace
} // namespace Mirrowen::Locations::Testing
