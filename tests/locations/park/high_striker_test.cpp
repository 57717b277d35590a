// The high striker under real drags of its hammer: a blow on the pad and the score of the aim's height, a hammer
// picked up mid-swing or while the score shows, one let go elsewhere or held through a save, the lamps under a
// rising and a falling aim, and the strength dial's needle.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/location_fixture.hpp"
#include "locations/park/game_room/high_striker.hpp"
#include "locations/park/game_room/strength_dial.hpp"
#include "locations/park/game_room/striker_hammer.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The hammer rests on its shelf at (-4, -2); the pad is at (2, -2.5); the aim runs on x 4 from y -2 to 2 at 2 units a
// second past a lamp at y 0; the bar grows over 0.5 s, waits 1 s and shrinks over 0.5 s; the swing takes 0.4 s.
constexpr const char* StrikerRoom = R"(
- {name: Low, at: [-6, -3.2]}
- {name: High, at: [6, 3]}
- {name: Shelf, at: [-4, -2], use: toys/socket, with: {id: 801, tag: Park\Hammer, size: [1.2, 1]}}
- {name: Pad, at: [2, -2.5], use: toys/socket, with: {id: 802, tag: Park\Hammer, size: [1.6, 1.2]}}
- name: Hammer
  at: [-4, -2]
  use: toys/draggable
  with: {id: 803, picture: "emoji:🔨", size: [0.9, 1.2], tags: [{socketTag: {name: Park\Hammer}}]}
  MWCBrisko1HammerGameHammer: {defaultPlace: "/Shelf#MWSocket", limit_left: /Low, limit_right: /High, hitRotateFrom: [0, 0, 50], hitTime: 0.4, hitSound: sounds/hammer}
- name: Machine
  MWCBrisko1HammerGameMachine: {aim: "./Aim#MWCBrisko1HammerGameAim", hammer: "/Hammer#MWCBrisko1HammerGameHammer", score: "./Bar#MWCBrisko1HammerGameScore", hitArea: "/Pad#MWSocket"}
  children:
    - {name: Lower mark, at: [4, -2]}
    - {name: Upper mark, at: [4, 2]}
    - {name: Aim, at: [4, -2], Rigidbody2D: {bodyType: Kinematic}, BoxCollider2D: {size: [0.4, 0.2], isTrigger: true}, MWCBrisko1HammerGameAim: {limit_lower: ../Lower mark, limit_upper: ../Upper mark, speed: 2}}
    - {name: Bar, at: [5, -2], scale: [0, 1, 1], MWCBrisko1HammerGameScore: {animationTime: 0.5, afkTime: 1}}
    - name: Lamp
      at: [4, 0]
      BoxCollider2D: {size: [1, 0.3], isTrigger: true}
      MWCBrisko1HammerGameLight: {}
      children: [{name: Glow, SpriteRenderer: {sprite: "emoji:💡"}}]
)";

class HighStrikerTest : public LocationTest {
protected:
    HighStrikerTest() {
        Room(StrikerRoom);
        Frames(2);
    }
    MWCBrisko1HammerGameHammer& Hammer() { return Component<MWCBrisko1HammerGameHammer>("Hammer"); }
    MWCBrisko1HammerGameScore& Bar() { return Component<MWCBrisko1HammerGameScore>("Bar"); }
    MWCBrisko1HammerGameAim& Aim() { return Component<MWCBrisko1HammerGameAim>("Aim"); }
    float AimY() { return Named("Aim").GetTransform().Position().y; }
    float BarScale() { return Named("Bar").GetTransform().LocalScale().x; }
    bool OnShelf() { return Component<MWSocket>("Shelf").Contains(Thing("Hammer")); }
    bool OnPad() { return Component<MWSocket>("Pad").Contains(Thing("Hammer")); }
    void PickUp() {
        Press(Thing("Hammer").WorldPosition());
        DragTo({-2, 0}, 4);
    }
    // Picks the hammer up, holds it `held` seconds while the aim runs, and lets it go over the pad.
    void Strike(float held) {
        PickUp();
        RunFor(held);
        BringTo(Thing("Hammer"), {2, -2.3f});
        Release();
    }
};

TEST_F(HighStrikerTest, AimHeightIsThePowerAndTheBarGrowsToIt) {
    struct Case {
        float y, power;
    } cases[] = {{2, 1}, {-2, 0}, {0, 0.5f}};
    for (const Case& c : cases) {
        Named("Aim").GetTransform().SetPosition({4, c.y, 0});
        EXPECT_NEAR(Aim().Power(), c.power, 1e-4f) << "aim at " << c.y;
        Bar().PlayAnimation(Aim().Power());
        RunFor(0.55f);
        EXPECT_NEAR(BarScale(), c.power, 1e-3f);
        RunFor(2);
        EXPECT_FALSE(Bar().IsHit());
    }
}

// The aim runs while the hammer is held and stops at the end of the swing; the bar shows its height, and while it
// does the pad takes no hammer: let go there, the hammer goes back to its shelf.
TEST_F(HighStrikerTest, ABlowOnThePadStopsTheAimAndScoresItsHeight) {
    Strike(0.7f);
    ASSERT_TRUE(OnPad());
    RunFor(0.45f);
    const float y = AimY();
    EXPECT_GT(y, -1.9f) << "the aim ran";
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(AimY(), y) << "and stopped at the hit";
    EXPECT_TRUE(Bar().IsHit());
    RunFor(0.3f);
    EXPECT_NEAR(BarScale(), (y + 2) / 4, 0.01f);
    EXPECT_FALSE(Component<Engine::BoxCollider2D>("Pad").Enabled()) << "the pad is shut while the score shows";

    Strike(0.2f);
    RunFor(0.3f);
    EXPECT_TRUE(OnShelf()) << "let go where the pad was, the hammer goes home";
    RunFor(2.5f);
    EXPECT_FALSE(Bar().IsHit());
    EXPECT_TRUE(Component<Engine::BoxCollider2D>("Pad").Enabled());
    EXPECT_NEAR(AimY(), -2, 0.01f) << "back at the lower mark";
}

TEST_F(HighStrikerTest, AHammerPickedUpDuringTheSwingLandsNoBlow) {
    Hammer().hitTime = 1;
    Strike(0.5f);
    ASSERT_TRUE(OnPad());
    RunFor(0.4f);
    PickUp();
    EXPECT_TRUE(Thing("Hammer").IsMoving());
    EXPECT_FALSE(OnPad());
    RunFor(0.6f);
    EXPECT_FALSE(Bar().IsHit());
    Release();
}

TEST_F(HighStrikerTest, PickingTheHammerUpWhileTheScoreShowsShrinksTheBarAndRestartsTheAim) {
    Strike(0.7f);
    RunFor(1.1f);
    ASSERT_TRUE(Bar().IsHit());
    PickUp();
    EXPECT_TRUE(Aim().isMovingUp);
    RunFor(0.55f);
    EXPECT_NEAR(BarScale(), 0, 1e-3f);
    EXPECT_FALSE(Bar().IsHit());
    Release();
}

// The save itself finds the hammer on its shelf: a save that closes the game leaves no moment for a later return.
TEST_F(HighStrikerTest, ASaveWhileTheHammerIsHeldPutsItBackOnItsShelf) {
    PickUp();
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(Thing("Hammer").IsMoving()) << "dropped from the finger";
    EXPECT_TRUE(OnShelf());
    RunFor(0.15f);
    EXPECT_TRUE(OnShelf());
    Release();
}

// A rising aim lights the lamp as it enters; the same aim coming down puts it out as it enters and as it leaves.
TEST_F(HighStrikerTest, ALampLightsUnderARisingAimAndGoesDarkUnderAFallingOne) {
    auto& glow = Component<Engine::SpriteRenderer>("Glow");
    EXPECT_FALSE(glow.Enabled());
    Aim().StartMove();
    RunFor(1.1f);
    EXPECT_TRUE(glow.Enabled());
    RunFor(1.5f);
    ASSERT_FALSE(Aim().isMovingUp);
    RunFor(1.0f);
    EXPECT_FALSE(glow.Enabled());
}

TEST_F(HighStrikerTest, TheStrengthDialSwingsItsNeedleUntilTheRoundStops) {
    Room(R"(
- name: Dial
  MWCBrisko1HammerGamePrototype: {room: {RoomName: Hall}, aim: ./Needle, speed: 80, easyType: Linear}
  children: [{name: Needle}]
)");
    auto& dial = Component<MWCBrisko1HammerGamePrototype>("Dial");
    auto& needle = Named("Needle").GetTransform();
    dial.StartGame();
    float lowest = 360, highest = -360;
    for (int i = 0; i < 150; ++i) {
        Frames(1);
        float z = needle.EulerAngles().z;
        if (z > 180)
            z -= 360;
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
    }
    EXPECT_NEAR(highest, 40, 1);
    EXPECT_NEAR(lowest, -40, 1);
    dial.StopGame();
    const float stopped = needle.EulerAngles().z;
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(needle.EulerAngles().z, stopped);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
