// The food lift under real taps: a station that sends its food after its lights, the blink at the other end, taps
// that do nothing, food taken out on the way, an open door shut first, and a receiver that refuses.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/bakery/baking_room/food_lift.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Writes the scene text of one lift station. Its tap area lies 2 below the station, the hatch at
// its middle and the door 1.6 above, and the three boxes do not overlap, so a tap at one height
// reaches one of them. The other station is named by a path from the scene root, which lets two
// stations point at each other whatever their order in the text.
std::string Station(const std::string& name, float x, int id, const std::string& other) {
    return "- name: " + name + "\n  at: [" + std::to_string(x) + ", 0]\n" + R"(  layer: 8
  BoxCollider2D: {size: [1, 0.6], offset: [0, -2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBakeryBlueFoodEscalator:
    ownSocket: "./Hatch#MWSocket"
    botLights: ./Bottom
    topLights: ["./Top/L1#SpriteRenderer", "./Top/L2#SpriteRenderer", "./Top/L3#SpriteRenderer", "./Top/L4#SpriteRenderer"]
    rDoor: {_target: ./Door, _objectId: 0, _typeId: "Game:Mirrowen.Core.MWClickableObject"}
    otherDoorR: {_target: /)" +
           other + R"(, _objectId: 0, _typeId: "Game:Mirrowen.Locations.MWCBakeryBlueFoodEscalator"}
  children:
    - {name: Hatch, use: toys/socket, at: [0, 0], with: {id: )" +
           std::to_string(id) + R"(, tag: Bakery\Lift, size: [1.4, 1.2]}}
    - name: Door
      at: [0, 1.6]
      layer: 8
      BoxCollider2D: {size: [1.4, 0.8], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWEClickObjectAnimation: {objects: [./Shut, ./Half, ./Open], frameSpeed: 0.05}
      children: [{name: Shut}, {name: Half, active: false}, {name: Open, active: false}]
    - {name: Top, children: [{name: L1, SpriteRenderer: {}}, {name: L2, SpriteRenderer: {}}, {name: L3, SpriteRenderer: {}}, {name: L4, SpriteRenderer: {}}]}
    - {name: Bottom}
)";
}

// Two stations joined to each other, and two foods whose tag fits both hatches. Despite their
// names the stations stand side by side: Up at x -3 and Down at x 3, which are the values
// TapStation takes.
class FoodLiftTest : public LocationTest {
protected:
    FoodLiftTest() {
        Room(Station("Up", -3, 970, "Down") + Station("Down", 3, 971, "Up") + R"(
- {name: Jam, use: toys/draggable, at: [-5.5, -3], with: {id: 972, picture: "emoji:🍓", size: [0.8, 0.8], tags: [{socketTag: {name: Bakery\Lift}}]}}
- {name: Bun, use: toys/draggable, at: [5.5, -3], with: {id: 973, picture: "emoji:🥯", size: [0.8, 0.8], tags: [{socketTag: {name: Bakery\Lift}}]}}
)");
        Frames(3);
        // Expectations rather than assertions, because the fatal kind cannot be used in a
        // constructor.
        EXPECT_TRUE(Component<MWCBakeryBlueFoodEscalator>("Up").Ready());
        EXPECT_TRUE(Component<MWCBakeryBlueFoodEscalator>("Down").Ready());
    }
    MWSocket& Hatch(const std::string& station) { return Component<MWSocket>(station + "/Hatch"); }
    // The top lights are counted by their enabled renderers, while the bottom light is read by
    // whether its object is active.
    int Lit(const std::string& station) {
        int n = 0;
        for (int i = 1; i <= 4; ++i)
            n += Component<Engine::SpriteRenderer>(station + "/Top/L" + std::to_string(i)).Enabled();
        return n;
    }
    bool Blinking(const std::string& station) { return Named(station + "/Bottom").ActiveSelf(); }
    // Hands the food straight to the socket, without a finger. It also moves the clock by 0.4 s,
    // which counts when it is called during a light-up.
    void Put(const char* food, const std::string& station) {
        ASSERT_TRUE(Hatch(station).Receive(Thing(food)));
        RunFor(0.4f);
    }
    void TapStation(float x) { Tap({x, -2}); }
};

TEST_F(FoodLiftTest, TheFoodGoesAfterALightASecondAndTheOtherStationBlinksUntilItIsTakenOut) {
    Put("Jam", "Up");
    TapStation(-3);
    // The lights come on at about 0, 1, 2 and 3 s, so three are lit at 2.5 s. The fourth has its
    // full second too: the food is still here at 3.9 s and across at 4.2 s.
    RunFor(2.5f);
    EXPECT_EQ(Lit("Up"), 3);
    RunFor(1.4f);
    EXPECT_TRUE(Hatch("Up").Contains(Thing("Jam"))) << "the last light's second runs too";
    RunFor(0.3f);
    ASSERT_TRUE(Hatch("Down").Contains(Thing("Jam")));
    EXPECT_EQ(Lit("Up"), 4) << "the sender's lights stay lit";
    EXPECT_FALSE(Blinking("Down"));
    // The three looks at the bottom light are half a second apart and must read off, on, off.
    // Changing one of these waits shifts the later looks within the blink.
    RunFor(0.5f);
    EXPECT_TRUE(Blinking("Down"));
    RunFor(0.5f);
    EXPECT_FALSE(Blinking("Down")) << "a blink a second";
    Hatch("Down").Remove(Thing("Jam"));
    RunFor(1.5f);
    EXPECT_FALSE(Blinking("Down"));
    EXPECT_EQ(Lit("Up"), 0) << "taking the food out puts the sender's lights out";
}

TEST_F(FoodLiftTest, ATapDoesNothingOnAnEmptyStationOrWhileTheOtherHoldsFood) {
    TapStation(-3);
    RunFor(1.5f);
    EXPECT_EQ(Lit("Up"), 0);
    Put("Jam", "Up");
    Put("Bun", "Down");
    TapStation(-3);
    // Longer than a whole light-up of four seconds, so food that was going to be sent would have
    // left by now.
    RunFor(5);
    EXPECT_EQ(Lit("Up"), 0);
    EXPECT_TRUE(Hatch("Up").Contains(Thing("Jam")));
}

TEST_F(FoodLiftTest, ASecondTapChangesNothingAndTakingTheFoodOutStopsTheLightUp) {
    Put("Jam", "Up");
    TapStation(-3);
    RunFor(1.5f);
    TapStation(-3);
    // 1.5 s and 2.6 s make 4.1 s from the first tap. A light-up begun by the second tap would end
    // at about 5.5 s, and the 2 s run below goes past that.
    RunFor(2.6f); // the first light-up ends at four seconds
    ASSERT_TRUE(Hatch("Down").Contains(Thing("Jam")));
    RunFor(2);
    EXPECT_TRUE(Hatch("Down").Contains(Thing("Jam"))) << "the second light-up stopped when the food left";

    // Back to the top, and taken out while the lights come on: they stay as they are.
    Hatch("Down").Remove(Thing("Jam"));
    RunFor(0.5f);
    Put("Jam", "Up");
    TapStation(-3);
    RunFor(1.5f);
    // At 1.5 s two lights are on, and that count must still stand four seconds later.
    Hatch("Up").Remove(Thing("Jam"));
    RunFor(4);
    EXPECT_EQ(Lit("Up"), 2);
    EXPECT_FALSE(Hatch("Down").Contains(Thing("Jam")));
}

TEST_F(FoodLiftTest, AnOpenDoorSwingsShutFirst) {
    Tap({-3, 1.6f});
    RunFor(0.5f);
    // Without this the last check would also pass on a door that had not opened, since index 0 is
    // the shut picture.
    ASSERT_NE(Component<Extensions::MWEClickObjectAnimation>("Up/Door").index, 0);
    Put("Jam", "Up");
    TapStation(-3);
    RunFor(0.5f);
    EXPECT_EQ(Component<Extensions::MWEClickObjectAnimation>("Up/Door").index, 0);
}

TEST_F(FoodLiftTest, AStationThatRefusesTheFoodDoesNotBlinkAndTheLightsGoOut) {
    Put("Jam", "Up");
    TapStation(-3);
    RunFor(2);
    // The tap was accepted because Down was still empty then. With the 0.4 s inside Put, the
    // checks come at about 4.9 s, after the sending; the jam has left Up and is in neither hatch.
    Put("Bun", "Down"); // filled during the light-up
    RunFor(2.5f);
    EXPECT_FALSE(Hatch("Up").Contains(Thing("Jam")));
    EXPECT_FALSE(Hatch("Down").Contains(Thing("Jam")));
    EXPECT_EQ(Lit("Up"), 0);
    bool blinked = false;
    // Twenty looks 0.1 s apart cover two seconds, or two periods of the blink, so a lit half
    // second cannot fall between them.
    for (int i = 0; i < 20; ++i) {
        RunFor(0.1f);
        blinked = blinked || Blinking("Down");
    }
    EXPECT_FALSE(blinked);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
