// The baking room's water tap under real touches: the turn that takes no taps, the water fading in and out and a
// save in the middle of it, a cup held under it that turns it on and fills, a cup left in the socket, and things that
// are not cups.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/liquids/cup.hpp"
#include "locations/bakery/baking_room/faucet.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The tap at the top, its handle, water picture and stream; the glass socket under it; a cup and a stone on the
// floor.
constexpr const char* TapRoom = R"(
- name: Tap
  at: [0, 2.5]
  layer: 8
  BoxCollider2D: {size: [1.5, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBakeryFaucet:
    faucet: ./Handle
    water: "./Water#SpriteRenderer"
    maxY: -1
    minY: 0
    rotation: 90
    psInst: "./Stream#MWEInstantiateParticleSystem"
    glassSocket: "/Glass place#MWSocket"
    waterSound: sounds/water_run
    pourSound: sounds/pour
  children:
    - {name: Handle}
    - {name: Water, SpriteRenderer: {sprite: "emoji:💧", color: [1, 1, 1, 0]}}
    - {name: Stream, MWEInstantiateParticleSystem: {sprite: "emoji:💧", color: "#93CFEA"}}
- name: Glass place
  use: toys/socket
  at: [0, 0]
  with: {id: 950, tag: Bakery\Glass, size: [1.6, 1.6]}
  MWCBakeryFaucetSocket: {}
- name: Cup
  use: food/cup
  at: [-4, -3.4]
  MWIdentifier: {ID: 951}
  MWDraggableObject: {socketTags: [{socketTag: {name: Bakery\Glass}}]}
- name: Stone
  use: toys/draggable
  at: [4, -3]
  with: {id: 952, picture: "emoji:🪨", size: [1, 1], tags: [{socketTag: {name: Bakery\Glass}}]}
)";

class FaucetTest : public LocationTest {
protected:
    FaucetTest() {
        Room(TapRoom);
        Frames(3);
    }
    MWCBakeryFaucet& Tap() { return Component<MWCBakeryFaucet>("Tap"); }
    Extensions::MWECup& Cup() { return Component<Extensions::MWECup>("Cup"); }
    Engine::SpriteRenderer& Water() { return Component<Engine::SpriteRenderer>("Water"); }
    float HandleAngle() { return Named("Handle").GetTransform().LocalEulerAngles().z; }
    void HoldUnderTap(Vec2 from, Core::MWBehaviour& thing) {
        Press(from);
        RunFor(0.3f);
        DragTo({0, -0.5f});
        BringTo(thing, {0, -0.5f});
    }
};

TEST_F(FaucetTest, ATapTurnsTheHandleTheShortWayTakesNoSecondTapAndTheWaterFadesInAndOut) {
    Tap().autoStart = false;
    LocationTest::Tap({0, 2.5f});
    EXPECT_TRUE(Tap().isOn);
    RunFor(0.2f);
    LocationTest::Tap({0, 2.5f}); // during the turn: not taken
    EXPECT_TRUE(Tap().isOn);
    RunFor(0.4f);
    EXPECT_NEAR(HandleAngle(), 90, 0.5f);
    EXPECT_TRUE(Component<Extensions::MWEInstantiateParticleSystem>("Stream").isPlaying);
    RunFor(0.5f);
    EXPECT_NEAR(Water().GetColor().a, 1, 0.01f) << "faded in after 0.2 s and 0.2 s more";
    RunFor(2.2f);
    EXPECT_NEAR(Named("Water").GetTransform().LocalPosition().y, -1, 0.01f);

    // Off, and on again within the off fade's two-second wait: the fade in starts from where the water is.
    LocationTest::Tap({0, 2.5f});
    RunFor(0.6f);
    EXPECT_FALSE(Component<Extensions::MWEInstantiateParticleSystem>("Stream").isPlaying);
    EXPECT_NEAR(Water().GetColor().a, 1, 0.01f) << "the water waits two seconds before it goes";
    LocationTest::Tap({0, 2.5f});
    RunFor(0.6f);
    RunFor(2.5f);
    EXPECT_NEAR(Water().GetColor().a, 1, 0.01f);
    EXPECT_FALSE(Tap().Fading());
}

TEST_F(FaucetTest, ASaveShowsAFadeUnderWayAtItsEnd) {
    Tap().autoStart = false;
    LocationTest::Tap({0, 2.5f});
    RunFor(0.5f + 0.2f + 0.1f); // in the fade in
    Engine::World::Current().CallSaveHooks(Engine::SaveMoment::Saving);
    EXPECT_EQ(Water().GetColor(), (Engine::Color{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(Named("Water").GetTransform().LocalPosition().y, -1);
    RunFor(3);
    LocationTest::Tap({0, 2.5f});
    RunFor(0.5f + 2.1f); // in the fade out
    Engine::World::Current().CallSaveHooks(Engine::SaveMoment::Saving);
    EXPECT_FLOAT_EQ(Water().GetColor().a, 0);
    EXPECT_FLOAT_EQ(Named("Water").GetTransform().LocalPosition().y, 0);
}

TEST_F(FaucetTest, ACupHeldUnderTheTapTurnsItOnFillsAndTakenAwayTurnsItOff) {
    HoldUnderTap({-4, -2.6f}, Thing("Cup"));
    EXPECT_TRUE(Tap().isOn);
    const float start = Cup().scale;
    RunFor(1);
    EXPECT_TRUE(Tap().PourSounding());
    EXPECT_GT(Cup().scale, start) << "filling";
    DragTo({-3, -1.5f});
    Frames(2);
    EXPECT_FALSE(Tap().PourSounding());
    EXPECT_FALSE(Tap().isOn);
    const float left = Cup().scale;
    RunFor(1);
    EXPECT_FLOAT_EQ(Cup().scale, left) << "no longer filling";
    Release();
}

TEST_F(FaucetTest, TheFirstHoldFrameOnlyTurnsTheTapOnAndTheCupFillsFromTheNext) {
    Press({-4, -2.6f});
    RunFor(0.3f);
    DragTo({-3, -0.5f});
    BringTo(Thing("Cup"), {-3, -0.5f}); // level with the glass place, to its left
    ASSERT_FALSE(Tap().isOn);
    // Carried in a frame at a time: the frame that finds the glass place enters it, the next one holds.
    for (float x = -2.75f; x <= 0 && !Tap().isOn; x += 0.25f) {
        finger = finger + (Vec2{x, -0.5f} - Thing("Cup").WorldPosition());
        TouchScript::Move(1, Pixel(finger));
        Frames(1);
        EXPECT_FALSE(Tap().PourSounding()) << x;
    }
    ASSERT_TRUE(Tap().isOn);
    EXPECT_FALSE(Tap().PourSounding()) << "the frame that turns the tap on does nothing more";
    const float start = Cup().scale;
    Frames(1);
    EXPECT_TRUE(Tap().PourSounding()) << "the next hold frame starts the filling";
    RunFor(0.5f);
    EXPECT_GT(Cup().scale, start);
    Release();
}

TEST_F(FaucetTest, ACupLeftInTheSocketFillsToTheTopAndOnlyThePourSoundStops) {
    HoldUnderTap({-4, -2.6f}, Thing("Cup"));
    RunFor(0.5f);
    Release();
    RunFor(0.5f);
    ASSERT_TRUE(Component<MWSocket>("Glass place").Contains(Thing("Cup")));
    EXPECT_TRUE(Tap().isOn);
    RunFor(30);
    EXPECT_GE(Cup().scale, Cup().maxScale - 0.01f);
    EXPECT_FALSE(Tap().PourSounding());
    EXPECT_TRUE(Tap().isOn) << "the tap keeps running";
}

TEST_F(FaucetTest, AThingThatIsNotACupIsNotSensed) {
    HoldUnderTap({4, -3}, Thing("Stone"));
    RunFor(1);
    EXPECT_FALSE(Tap().isOn);
    Release();
}

} // namespace
} // namespace Mirrowen::Locations::Testing
