// The playground's balloons: the colours a colour balloon takes in order and at random, the one colour of a pool of
// one, the swell that a tap cannot restart and the puff in the colour it had; the monkey balloon's sway; and the
// balloons a bunch puts out lying on their side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/objects/mw_sprites.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/bakery/playground/balloons.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// These equal the hex codes #FF0000, #00FF00 and #0000FF of the pools below, since a channel of FF
// reads as 1.
const Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};

// The pool is pasted into the room text as it stands, so it must already be a bracketed list with
// quoted colours.
std::string ColourBalloon(const char* pool, bool random) {
    return std::string(R"(
- name: Balloon
  layer: 8
  SpriteRenderer: {sprite: "emoji:🎈"}
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBakeryBalloonsChangeColor: {colorPool: )") +
           pool + ", randomColors: " + (random ? "true" : "false") + R"(}
  children: [{name: Puff, MWEInstantiateParticleSystem: {sprite: "emoji:⚪"}}]
)";
}

class BalloonTest : public LocationTest {
protected:
    MWCBakeryBalloonsChangeColor& Balloon() { return Component<MWCBakeryBalloonsChangeColor>("Balloon"); }
    Color Shown() { return Named("Balloon").Get<Engine::SpriteRenderer>()->GetColor(); }
    // The run of 1.1 s outlasts the swell, so on return the balloon shows its next colour and
    // accepts another tap.
    void TapAndBurst() {
        Tap({0, 0});
        RunFor(1.1f);
    }
};

TEST_F(BalloonTest, InOrderItWalksThePoolFromItsFirstColour) {
    Room(ColourBalloon(R"(["#FF0000", "#00FF00", "#0000FF"])", false));
    // The colour before any tap goes in first, so four taps give five entries. With three colours
    // the indices run 0, 1, 2, 0, 1.
    std::vector<Color> seen{Shown()};
    for (int i = 0; i < 4; ++i) {
        TapAndBurst();
        seen.push_back(Shown());
    }
    EXPECT_EQ(seen, (std::vector<Color>{Red, Green, Blue, Red, Green}));
}

TEST_F(BalloonTest, AtRandomEachColourDiffersFromTheOneBefore) {
    // The start draws 0 again (its own index) before 2; the burst draws 2 again before 1.
    Engine::ScriptDraws({0, 2});
    // The draws have to be scripted before this, because the balloon picks its first colour while
    // the room starts.
    Room(ColourBalloon(R"(["#FF0000", "#00FF00", "#0000FF"])", true));
    EXPECT_EQ(Shown(), Blue) << "never the pool's first colour at the start";
    Engine::ScriptDraws({2, 1});
    TapAndBurst();
    EXPECT_EQ(Shown(), Green);
    // Nothing left over shows that the repeated index was drawn and rejected, not skipped.
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
}

TEST_F(BalloonTest, APoolOfOneColourAtRandomKeepsThatColour) {
    // With a single colour no draw can differ from the one before, so drawing until it does would
    // never end.
    Room(ColourBalloon(R"(["#00FF00"])", true));
    EXPECT_EQ(Shown(), Green);
    TapAndBurst();
    EXPECT_EQ(Shown(), Green);
}

TEST_F(BalloonTest, ATapWhileItSwellsDoesNothingAndThePuffHasTheColourItHad) {
    Room(ColourBalloon(R"(["#FF0000", "#00FF00"])", false));
    Tap({0, 0});
    RunFor(0.3f);
    Tap({0, 0});
    RunFor(0.3f);
    EXPECT_GT(Named("Balloon").GetTransform().LocalScale().x, 1.05f) << "still the first swell";
    // This is about 1.05 s after the first tap. A swell restarted by the second tap would be only
    // 0.75 s old and still enlarged.
    RunFor(0.45f);
    EXPECT_EQ(Named("Balloon").GetTransform().LocalScale(), Engine::Vec3(1, 1, 1));
    // The puff is red while the balloon is already green, so it took its colour before the change.
    EXPECT_EQ(Component<Extensions::MWEInstantiateParticleSystem>("Puff").ParticleSystem()->startColor, Red);
    EXPECT_EQ(Shown(), Green);
    // A second burst would step this pool of two back to red.
    RunFor(1.2f);
    EXPECT_EQ(Shown(), Green) << "no second burst";
}

TEST_F(BalloonTest, TheMonkeyBalloonSwaysBetweenBothSidesOfItsRest) {
    Room(R"(
- name: Monkey
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBakeryMoveMonkeyBalloon: {}
)");
    // Euler angles come back from 0 to 360, so a lean of -14.976 reads as 345.024 and is brought
    // back below zero here.
    auto angle = [&] {
        const float z = Named("Monkey").GetTransform().LocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    };
    // The samples fall at 1.5, 4.5 and 7.5 s, on alternate sides, which makes a whole sway 6 s
    // long.
    RunFor(1.5f);
    EXPECT_NEAR(angle(), 14.976f, 0.5f);
    RunFor(3);
    EXPECT_NEAR(angle(), -14.976f, 0.5f);
    RunFor(3);
    EXPECT_NEAR(angle(), 14.976f, 0.5f) << "and back, for ever";
}

TEST_F(BalloonTest, ABunchPutsItsBalloonsOutLyingOnTheirSide) {
    // The manager is set up before the room, so that it is there when the spawner starts.
    auto* pools = new Core::MWPoolManager();
    pools->HandleAwake();
    Room(R"(
- name: Bunch
  MWConstantSpawner: {poolTransform: ./Pool, spawnTargets: [./Place], TimeBetweenSpawnsStart: 0.1, TimeBetweenSpawnsEnd: 0.1}
  MWCBakeryBallonsRotationRespawn: {}
  children:
    - {name: Place, at: [0, -2]}
    - name: Pool
      children:
        - {name: Lying, use: toys/draggable, with: {id: 860, picture: "emoji:🎈", size: [0.6, 1.2]}}
)");
    RunFor(1);
    ASSERT_TRUE(Named("Lying").ActiveInHierarchy());
    // The turn is read from the sprites below the item, not from the item itself; 270 is the same
    // as -90.
    EXPECT_NEAR(Named("Lying").GetInChildren<MWSprites>()->GetTransform().LocalEulerAngles().z, 270, 1e-3);
    Engine::DestroyImmediate(*pools);
    Core::MWPoolManager::Instance = nullptr;
}

} // namespace
} // namespace Mirrowen::Locations::Testing
