// The square's drinks dispenser: a bottle and a cup in its holders fill the cup once, paid for once however often it
// is tapped; a tap with no cup pours a short stream that costs the bottle a quarter, and a stream that ends after
// the bottle was taken away stops all the same.
#include <gtest/gtest.h>

#include "engine/particles/particle_system.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/liquids/bottle.hpp"
#include "extensions/liquids/cup.hpp"
#include "locations/stores/entrance/drinks_dispenser.hpp"
#include "locations/stores/stores_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Follows a bottle's content through the dispenser by comparing its scale before and after a pour,
// and reads the stream from the particle system on the dispenser itself. Put brings the bottle or
// cup into a holder and TapTap works the dispenser. With a cup in place the bottle's arrival is
// enough to start a fill, so the order of the Put calls decides when pouring begins.
constexpr const char* Dispenser = R"(
- name: Dispenser
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEInstantiateParticleSystem: {sprite: "emoji:💧", at: [0, -0.45]}
  MWCStoresFillCupFromBottle: {blenderSocket: ./Bottle holder, cupSocket: ./Cup holder, partInst: ., pourSound: sounds/pour}
  children:
    - {name: Bottle holder, use: toys/socket, at: [-3, -1], with: {id: 71191, tag: Stores\DispenserBottle, size: [1.1, 1.6]}}
    - {name: Cup holder, use: toys/socket, at: [0, -3], with: {id: 71192, tag: Stores\DispenserCup, size: [1.1, 1.3]}}
- name: Juice
  use: food/bottle
  at: [4, -3.4]
  with: {name: Juice, colour: "#F59A42"}
  MWIdentifier: {ID: 71193}
  MWDraggableObject: {socketTags: [{socketTag: {name: Stores\DispenserBottle}}]}
- name: Tumbler
  use: food/cup
  at: [5.5, -3.4]
  with: {name: Tumbler, level: 0}
  MWIdentifier: {ID: 71194}
  MWDraggableObject: {socketTags: [{socketTag: {name: Stores\DispenserCup}}]}
)";

class DrinksDispenserTest : public StoresTest {
protected:
    void SetUp() override {
        Room(Dispenser);
        Frames(2);
    }
    Extensions::MWEBottle& Juice() { return Component<Extensions::MWEBottle>("Juice"); }
    Extensions::MWECup& Tumbler() { return Component<Extensions::MWECup>("Tumbler"); }
    // Waits for the thing to settle, which also means that a fill started by its arrival is
    // already running when this returns.
    void Put(const char* thing, const char* holder) {
        ASSERT_TRUE(Component<MWSocket>(holder).Receive(Thing(thing)));
        RunFor(0.6f);
    }
    // The particle system reference may be empty, so it is tested first; having no system counts
    // as not streaming.
    bool Streaming() {
        Ref<Engine::ParticleSystem> stream =
            Component<Extensions::MWEInstantiateParticleSystem>("Dispenser").ParticleSystem();
        return stream && stream->IsEmitting();
    }
    // Makes a single tap, at the centre of the dispenser's collider.
    void TapTap() { Tap({0, 2}); }
};

TEST_F(DrinksDispenserTest, ACupIsFilledWithTheBottlesDrinkAndPaidForOnceHoweverOftenTapped) {
    Put("Tumbler", "Cup holder");
    // Read before the bottle goes in, because the fill starts during the next Put and a later
    // reading might already be reduced.
    const float full = Juice().scale;
    Put("Juice", "Bottle holder"); // the second to arrive starts the fill
    EXPECT_TRUE(Streaming());
    TapTap();
    TapTap();
    TapTap();
    RunFor(10.f);
    EXPECT_TRUE(Tumbler().IsFilled());
    EXPECT_TRUE(Tumbler().FilledWithSameLiquid(Juice().color));
    EXPECT_FALSE(Streaming());
    // The bottle may lose exactly one drinkLevel; paying again for any of the three extra taps
    // would take off another.
    EXPECT_NEAR(Juice().scale, full - Tumbler().drinkLevel, 1e-4f);
}

TEST_F(DrinksDispenserTest, ATapWithoutACupPoursAShortStreamThatCostsAQuarter) {
    Put("Juice", "Bottle holder");
    // Here the reading can wait until the bottle is in, since without a cup nothing pours before
    // the tap.
    const float full = Juice().scale;
    TapTap();
    EXPECT_TRUE(Streaming());
    RunFor(1.1f);
    EXPECT_FALSE(Streaming());
    EXPECT_NEAR(Juice().scale, full - MWCStoresFillCupFromBottle::PourCost, 1e-4f);
}

TEST_F(DrinksDispenserTest, AStreamThatEndsAfterTheBottleLeftStopsAndCostsNothing) {
    Put("Juice", "Bottle holder");
    const float full = Juice().scale;
    TapTap();
    // The bottle leaves right after the tap, while the stream still has to run its time.
    ASSERT_TRUE(Component<MWSocket>("Bottle holder").Remove(Thing("Juice")));
    RunFor(1.2f);
    EXPECT_FALSE(Streaming());
    // An unchanged scale shows that the cost is not taken at the tap, or the bottle would already
    // have lost PourCost before it was removed.
    EXPECT_NEAR(Juice().scale, full, 1e-4f);
}

TEST_F(DrinksDispenserTest, NoBottleOrAnEmptyOneOnlyClicks) {
    Put("Tumbler", "Cup holder");
    TapTap();
    EXPECT_FALSE(Streaming());
    // Emptied before it goes in, because the cup is already waiting and a bottle with drink in it
    // would start a fill on arrival.
    Juice().scale = 0;
    Put("Juice", "Bottle holder");
    TapTap();
    RunFor(1.f);
    EXPECT_FALSE(Streaming());
    // The tumbler began at level 0, so an exact zero means that not even a little was poured.
    EXPECT_EQ(Tumbler().scale, 0);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
