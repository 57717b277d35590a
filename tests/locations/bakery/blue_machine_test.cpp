// The blue machines under real taps: the door, the light-up and the transfer to the partner, food taken out on the
// way, saves in the middle of it all, and the wire that breaks and is mended.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/bakery/baking_room/blue_machine.hpp"
#include "locations/bakery/baking_room/wire.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The text is assembled by indentation: the two wire lines follow the partner's line at the same
// depth, so they stay fields of MWCBakeryBlueMachine and must be added before children begins. The
// partner is found by its path from the room's root, while the ./ paths start at the machine
// itself.
std::string Machine(const std::string& name, float x, int id, const std::string& partner, bool withWire) {
    std::string m = "- name: " + name + "\n  at: [" + std::to_string(x) + ", 0]\n  MWCBakeryBlueMachine:\n";
    m += "    sock: \"./Chamber#MWSocket\"\n    door: \"./Door#MWClickableObject\"\n";
    m +=
        "    topLights: [./Top/L1, ./Top/L2, ./Top/L3, ./Top/L4, ./Top/L5]\n    botLighs: [./Bottom/L1, ./Bottom/L2]\n";
    m += "    rBlueMachine: {_target: /" + partner +
         ", _objectId: 0, _typeId: \"Game:Mirrowen.Locations.MWCBakeryBlueMachine\"}\n";
    if (withWire)
        m += "    wire: \"/Wire#MWCBakeryWire\"\n    wiresDoor: \"./Door/Shut/Panel#MWEClickObjectAnimation\"\n";
    // Door, button and panel are kept apart so that a tap hits one of the three: relative to the
    // machine the door's collider covers y -0.5 to 0.5, the button's -2.3 to -1.7 and the panel's
    // 1.75 to 2.25. The tests' taps at y 0 and y -2 rely on it.
    m += R"(  children:
    - {name: Button, at: [0, -2], layer: 8, BoxCollider2D: {size: [1, 0.6], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - name: Door
      at: [0, 0]
      layer: 8
      BoxCollider2D: {size: [2, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      children:
        - name: Shut
          children:
            - name: Panel
              at: [0, 2]
              layer: 8
              BoxCollider2D: {size: [1, 0.5], isTrigger: true}
              MWClickableObject: {actAsBackground: false}
              MWEClickObjectAnimation: {objects: [./Closed, ./Opened], frameSpeed: 0.05}
              children: [{name: Closed}, {name: Opened, active: false}]
        - {name: Half, active: false}
        - {name: Open, active: false}
    - {name: Chamber, use: toys/socket, at: [0, -0.8], with: {id: )" +
         std::to_string(id) + R"(, tag: Bakery\Blue, size: [1.6, 1.2]}}
    - name: Top
      children: [{name: L1, SpriteRenderer: {}}, {name: L2, SpriteRenderer: {}}, {name: L3, SpriteRenderer: {}}, {name: L4, SpriteRenderer: {}}, {name: L5, SpriteRenderer: {}}]
    - name: Bottom
      children: [{name: L1, SpriteRenderer: {}}, {name: L2, SpriteRenderer: {}}]
)";
    return m;
}

std::string MachinesRoom() {
    // A and B name each other as partners, and only A gets the wire and a wiresDoor. Both foods
    // carry the chambers' tag and wait away from them, at x -5.5 and 5.5.
    return Machine("A", -3, 960, "B", true) + Machine("B", 3, 961, "A", false) + R"(
- name: Wire
  at: [0, 3]
  layer: 8
  BoxCollider2D: {size: [1, 0.6], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBakeryWire: {breakDelay: 2}
  children: [{name: Whole}, {name: Broken, active: false}]
- name: Bun
  use: toys/draggable
  at: [-5.5, -3]
  with: {id: 962, picture: "emoji:🥐", size: [0.8, 0.8], tags: [{socketTag: {name: Bakery\Blue}}]}
- name: Roll
  use: toys/draggable
  at: [5.5, -3]
  with: {id: 963, picture: "emoji:🥯", size: [0.8, 0.8], tags: [{socketTag: {name: Bakery\Blue}}]}
)";
}

class BlueMachineTest : public LocationTest {
protected:
    BlueMachineTest() {
        // Queued before the room is built, so the wire's first chance already finds them. Eight
        // ones at one draw per breakDelay of 2 s last 16 s; a test that runs longer has to queue
        // its own.
        Engine::ScriptDraws({1, 1, 1, 1, 1, 1, 1, 1}); // the wire holds unless a test says otherwise
        Room(MachinesRoom());
        Frames(3);
    }
    MWCBakeryBlueMachine& M(const char* name) { return Component<MWCBakeryBlueMachine>(name); }
    MWSocket& Chamber(const char* machine) { return Component<MWSocket>(std::string(machine) + "/Chamber"); }
    bool Touchable(const std::string& path) { return Component<Engine::BoxCollider2D>(path).Enabled(); }
    bool FoodTouchable(const char* name) { return Named(name).Get<Engine::BoxCollider2D>()->Enabled(); }
    int LitTop(const char* machine) {
        int n = 0;
        for (int i = 1; i <= 5; ++i)
            n += Component<Engine::SpriteRenderer>(std::string(machine) + "/Top/L" + std::to_string(i)).Enabled();
        return n;
    }
    bool BottomLit(const char* machine) {
        return Component<Engine::SpriteRenderer>(std::string(machine) + "/Bottom/L1").Enabled();
    }
    // The wait covers the door's swing, so two calls in a row open a door and shut it again.
    void TapDoor(float x) {
        LocationTest::Tap({x, 0});
        RunFor(0.3f);
    }
    // The bun in the other chamber at its own size, and every touch the start took given back.
    void ExpectLandedWhole() {
        EXPECT_TRUE(Chamber("B").Contains(Thing("Bun")));
        EXPECT_FLOAT_EQ(Thing("Bun").GetTransform().LocalScale().x, 1);
        EXPECT_FLOAT_EQ(Thing("Bun").GetTransform().LocalScale().y, 1);
        ExpectTouchesBack();
    }
    // Checks what the light-up takes away on machine A: the food's collider, the button's and the
    // panel's. The door's is not among them because it stays enabled.
    void ExpectTouchesBack() {
        EXPECT_TRUE(FoodTouchable("Bun"));
        EXPECT_TRUE(Touchable("A/Button"));
        EXPECT_TRUE(Touchable("A/Door/Shut/Panel"));
    }
    // Opens A, puts the bun in and shuts the door: the light-up begins.
    void SendBun() {
        // The last tap has no wait after it, so the times in the tests count from the shutting.
        // The bun goes in by a direct Receive, and a failed ASSERT ends only this helper, not the
        // test.
        TapDoor(-3);
        ASSERT_TRUE(M("A").isOpen);
        ASSERT_TRUE(Chamber("A").Receive(Thing("Bun")));
        RunFor(0.3f);
        LocationTest::Tap({-3, 0});
    }
};

TEST_F(BlueMachineTest, ShuttingTheDoorOnFoodLightsUpSquashesAndHandsItToThePartnerWhoseLightsBlink) {
    SendBun();
    RunFor(0.25f);
    EXPECT_FALSE(M("A").isOpen);
    EXPECT_TRUE(M("A").Busy());
    EXPECT_FALSE(FoodTouchable("Bun"));
    EXPECT_FALSE(Touchable("A/Button"));
    EXPECT_FALSE(Touchable("A/Door/Shut/Panel"));
    EXPECT_TRUE(Touchable("A/Door")) << "the door's own collider stays";
    // Now 0.6 s after the shutting: five lights at a tenth of a second each need 0.5 s, so all are
    // on. At 0.8 s the bun is narrower, and by 1.1 s it has landed.
    RunFor(0.35f);
    EXPECT_EQ(LitTop("A"), 5) << "a light every tenth of a second";
    RunFor(0.2f);
    EXPECT_LT(Thing("Bun").GetTransform().LocalScale().x, 0.9f) << "squashed on the way";
    RunFor(0.3f);
    ExpectLandedWhole();
    EXPECT_FLOAT_EQ(Thing("Bun").GetTransform().LocalPosition().x, 0);
    EXPECT_TRUE(M("B").Blinking());
    EXPECT_EQ(LitTop("A"), 0) << "the sender's lights go out as it lets go";
    RunFor(2.2f);
    EXPECT_FALSE(M("B").Blinking());
    EXPECT_FALSE(BottomLit("B"));
}

TEST_F(BlueMachineTest, ClosingADoorEmptiesThePartnerFirst) {
    ASSERT_TRUE(Chamber("B").Receive(Thing("Roll")));
    RunFor(0.3f);
    // The first call opens A and the second shuts it. A's chamber is empty, so no food on its way
    // can be what pushes the roll out.
    TapDoor(-3);
    TapDoor(-3);
    EXPECT_FALSE(Chamber("B").Contains(Thing("Roll")));
    EXPECT_FALSE(M("A").isOpen);
}

// Food taken out while the machine is on its way: every touch comes back, and the food its own size.
TEST_F(BlueMachineTest, FoodTakenOutOnTheWayCancelsAndGivesBackEveryTouch) {
    for (float after : {0.3f, 0.7f}) { // during the light-up, during the squash
        SCOPED_TRACE(after);
        SendBun();
        RunFor(after);
        ASSERT_TRUE(M("A").Busy());
        Chamber("A").Remove(Thing("Bun"));
        Frames(2);
        EXPECT_FALSE(M("A").Busy());
        EXPECT_EQ(LitTop("A"), 0);
        ExpectTouchesBack();
        EXPECT_FLOAT_EQ(Thing("Bun").GetTransform().LocalScale().x, 1);
        // A bun that is left alone lands by 1.1 s after the shutting, at most 0.8 s from here, so
        // a transfer still running would show in B after this wait.
        RunFor(1);
        EXPECT_FALSE(Chamber("B").Contains(Thing("Bun")));
        // Back to its starting place, so the second pass begins as the first did.
        Thing("Bun").GetTransform().SetPosition({-5.5f, -3, 0});
        RunFor(0.5f);
    }
}

TEST_F(BlueMachineTest, ASaveOnTheWayPutsTheFoodInThePartnerWholeAndTouchable) {
    for (float after : {0.3f, 0.7f}) { // during the light-up, during the squash
        SCOPED_TRACE(after);
        SendBun();
        RunFor(after);
        ASSERT_TRUE(M("A").Busy());
        // The hooks are run directly and no frame passes before the checks, so the transfer has to
        // be finished inside the hook itself.
        Engine::World::Current().CallSaveHooks(Engine::SaveMoment::Saving);
        ExpectLandedWhole();
        // Every light is off: the partner does not blink for food a save put there.
        EXPECT_EQ(LitTop("A"), 0);
        EXPECT_FALSE(M("B").Blinking());
        EXPECT_FALSE(BottomLit("B"));
        RunFor(1);
        EXPECT_TRUE(Chamber("B").Contains(Thing("Bun"))) << "and it stays there";
        // The bun leaves B here, or the next pass would find it there before its own save.
        Chamber("B").Discard(Thing("Bun"));
        RunFor(1);
        Thing("Bun").GetTransform().SetPosition({-5.5f, -3, 0});
        RunFor(0.5f);
    }
}

TEST_F(BlueMachineTest, ASaveShowsASwingingDoorAtItsEndFrame) {
    // A bare tap and not TapDoor, whose wait would let the swing end before the save.
    LocationTest::Tap({-3, 0});
    Engine::World::Current().CallSaveHooks(Engine::SaveMoment::Saving);
    EXPECT_TRUE(M("A").isOpen);
    EXPECT_TRUE(Named("A/Door/Open").ActiveSelf());
    EXPECT_FALSE(Named("A/Door/Half").ActiveSelf());
}

TEST_F(BlueMachineTest, ABrokenWireStopsTheMachineOpensItsPanelAndATapMendsIt) {
    auto& wire = Component<MWCBakeryWire>("Wire");
    RunFor(16.1f); // the chances the start queued: the wire held at each
    ASSERT_EQ(Engine::ScriptedDrawsLeft(), 0u);
    EXPECT_FALSE(wire.isBroken);
    // One value for each of the next two chances, and a third that must stay in the queue: the 4 s
    // after the break would hold two more chances.
    Engine::ScriptDraws({5, 6, 1});
    RunFor(2);
    EXPECT_FALSE(wire.isBroken) << "5 of 9 holds";
    RunFor(2);
    EXPECT_TRUE(wire.isBroken) << "6 of 9 breaks";
    EXPECT_TRUE(Named("Wire/Broken").ActiveSelf());
    RunFor(4);
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 1u) << "no break chance while broken";

    // With autoStart off, shutting the door on food starts nothing and the button at (-3, -2) has
    // to, which is the start the broken wire refuses.
    M("A").autoStart = false;
    TapDoor(-3);
    ASSERT_TRUE(Chamber("A").Receive(Thing("Bun")));
    RunFor(0.3f);
    TapDoor(-3);
    LocationTest::Tap({-3, -2});
    EXPECT_FALSE(M("A").Busy());
    RunFor(0.3f);
    // Index 0 is Closed in the panel's list of objects, so any other index means an opened panel.
    EXPECT_NE(Component<Extensions::MWEClickObjectAnimation>("A/Door/Shut/Panel").index, 0) << "the panel opens";
    LocationTest::Tap({-3, -2});
    EXPECT_FALSE(M("A").Busy()) << "an open panel stays so";

    LocationTest::Tap({0, 3});
    EXPECT_FALSE(wire.isBroken);
    EXPECT_TRUE(Named("Wire/Whole").ActiveSelf());
    LocationTest::Tap({-3, -2});
    EXPECT_TRUE(M("A").Busy());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
