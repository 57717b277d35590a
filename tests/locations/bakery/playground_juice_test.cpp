// The playground's juice dispenser under real taps and carries: a cup filled in steps of its button's colour while
// the tank sinks, the button that stops it, a tap with no cup, a tank that never sinks below empty, and the refill
// of a low tank once the cup is carried away.
#include <gtest/gtest.h>

#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/liquids/liquid_container.hpp"
#include "locations/bakery/playground/juice_dispenser.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The dispenser's orange button at (-2, 2), its green one at (2, 2), its tap's socket at (0, -2) and a cup on the
// floor at (-5, -3.4).
constexpr const char* DispenserRoom = R"(
- name: Dispenser
  MWCBakeryJuiceDispenserWithLevel:
    buttons:
      - {button: ./Orange, color: "#F29F38"}
      - {button: ./Green, color: "#7BC96F"}
    particle: ./Stream
    socket: ./Tap
    juiceLevel: ./Level
    offSound: sounds/tap
  children:
    - {name: Orange, use: toys/tappable, at: [-2, 2], with: {picture: "emoji:🟠"}}
    - {name: Green, use: toys/tappable, at: [2, 2], with: {picture: "emoji:🟢"}}
    - {name: Level, SpriteRenderer: {sprite: "emoji:🟧"}}
    - {name: Stream, ParticleSystem: {loop: true}}
    - {name: Tap, use: toys/socket, at: [0, -0.5], with: {id: 830, tag: Consumables\Dispenser, size: [2, 1.6]}}
- {name: Cup, use: food/cup, at: [-5, -3.4], with: {level: 0.3}}
)";

class JuiceDispenserTest : public LocationTest {
protected:
    JuiceDispenserTest() { Room(DispenserRoom); }
    MWCBakeryJuiceDispenserWithLevel& Dispenser() { return Component<MWCBakeryJuiceDispenserWithLevel>("Dispenser"); }
    Extensions::MWELiquidItem& Cup() { return Component<Extensions::MWELiquidItem>("Cup"); }
    float Tank() { return Named("Level").GetTransform().LocalScale().y; }
    void SetTank(float level) { Named("Level").GetTransform().SetLocalScale({1, level, 1}); }
    bool Streaming() {
        const Engine::ParticleSystem& stream = Component<Engine::ParticleSystem>("Stream");
        return stream.IsPlaying() && !stream.IsPaused();
    }
    void PutCupIn() {
        Carry(Thing("Cup").WorldPosition() + Vec2{0, 0.6f}, {0, -0.8f});
        ASSERT_TRUE(Dispenser().Item()) << "the cup stands under the tap, at " << Thing("Cup").WorldPosition().x << ","
                                        << Thing("Cup").WorldPosition().y;
    }
    void TakeCupOut() { Carry(Thing("Cup").WorldPosition() + Vec2{0, 0.6f}, {-5, -2.8f}); }
};

TEST_F(JuiceDispenserTest, AButtonFillsTheCupInStepsOfItsColourAndTheTankSinks) {
    PutCupIn();
    Tap({-2, 2});
    EXPECT_EQ(Dispenser().Pouring(), 0);
    EXPECT_TRUE(Streaming());
    RunFor(0.65f);
    EXPECT_GT(Cup().scale, 0.5f);
    EXPECT_LT(Cup().scale, 0.8f);
    RunFor(1);
    // 0.3 to 1 in steps of 0.05: fourteen steps, the tank 0.02 lower for each.
    EXPECT_TRUE(Cup().IsFilled());
    EXPECT_NEAR(Tank(), 1 - 14 * 0.02f, 1e-4);
    EXPECT_EQ(Dispenser().Pouring(), -1) << "a full cup stops the juice by itself";
    EXPECT_FALSE(Streaming());
    EXPECT_NEAR(Cup().color.r, 0xF2 / 255.f, 0.05f);
}

TEST_F(JuiceDispenserTest, TheSameButtonAgainStopsAndAnotherChangesTheColour) {
    PutCupIn();
    Tap({-2, 2});
    RunFor(0.3f);
    Tap({2, 2});
    EXPECT_EQ(Dispenser().Pouring(), 1) << "green pours now";
    RunFor(0.3f);
    Tap({2, 2});
    EXPECT_EQ(Dispenser().Pouring(), -1);
    EXPECT_FALSE(Streaming());
    const float level = Cup().scale;
    RunFor(0.5f);
    EXPECT_EQ(Cup().scale, level);
}

TEST_F(JuiceDispenserTest, WithoutACupATapPoursNothing) {
    Tap({-2, 2});
    EXPECT_EQ(Dispenser().Pouring(), -1);
    EXPECT_FALSE(Streaming());
    RunFor(0.5f);
    EXPECT_EQ(Tank(), 1);
}

TEST_F(JuiceDispenserTest, AnEmptyTankStaysAtNothingWhileTheCupFills) {
    SetTank(0.05f);
    PutCupIn();
    Tap({-2, 2});
    RunFor(0.5f);
    EXPECT_EQ(Tank(), 0) << "never below empty, where the level would draw upside down";
}

TEST_F(JuiceDispenserTest, ALowTankFillsUpAgainOnceTheCupIsTakenAway) {
    struct Case {
        float tank;
        bool refills;
    };
    for (const Case c : {Case{0.21f, true}, Case{0.22f, false}}) {
        SCOPED_TRACE(c.tank);
        PutCupIn();
        SetTank(c.tank);
        TakeCupOut();
        EXPECT_FALSE(Dispenser().Item());
        RunFor(2);
        if (c.refills)
            EXPECT_EQ(Named("Level").GetTransform().LocalScale(), Engine::Vec3(1, 1, 1));
        else
            EXPECT_NEAR(Tank(), c.tank, 1e-4);
    }
}

} // namespace
} // namespace Mirrowen::Locations::Testing
