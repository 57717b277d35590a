// The selling room's small props under real taps: the wall picture's pulse, the till that opens on the third tap,
// the cupcake wheel's upright holders, the gift table that never wraps a gift box, and the tray's sparkle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/physics/mw_physics.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/bakery/selling_room/cash_register.hpp"
#include "locations/bakery/selling_room/cupcake_wheel.hpp"
#include "locations/bakery/selling_room/gift_wrapper.hpp"
#include "locations/bakery/selling_room/sparkle_tray.hpp"
#include "locations/bakery/selling_room/wall_picture.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// One room holds all five props, placed apart so that a tap or a carried thing reaches just one of
// them, and the fixture builds it afresh for each test. The tests work through touches at world
// positions and then read the props' public state, so positions in the text and in the tests must
// change together. The till and the gift table draw from spawners whose pools hold two coins and
// one box; these small stocks let the tests reach the empty pool. The tray is shared: the gift
// table wraps what lies in its socket, and its sparkle answers to the same socket.
constexpr const char* PropsRoom = R"(
- name: Picture
  at: [-4, 2]
  layer: 8
  BoxCollider2D: {size: [1.5, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBakeryMemories: {sprites: ["emoji:🥐", "emoji:🎂", "emoji:🧁"]}
  children: [{name: Look, SpriteRenderer: {sprite: "emoji:🥐"}}]
- name: Till
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBakeryCashRegister: {spawner: "./Coins#MWClickSpawner"}
  children:
    - name: Coins
      at: [0.8, 0]
      MWClickSpawner: {poolTransform: ./Pool, generateInPointer: false, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
      children:
        - name: Pool
          children:
            - {name: Coin 1, use: toys/draggable, with: {id: 700, picture: "emoji:🪙", size: [0.4, 0.4]}}
            - {name: Coin 2, use: toys/draggable, with: {id: 701, picture: "emoji:🪙", size: [0.4, 0.4]}}
- name: Wheel stand
  at: [4, 1.5]
  layer: 8
  BoxCollider2D: {size: [1.4, 1.4], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBakeryCupcakeWheel: {wheel: ./Wheel, supports: [./Wheel/Holder]}
  children:
    - name: Wheel
      children: [{name: Holder, at: [0, 0.6], SpriteRenderer: {sprite: "emoji:🧁"}}]
- name: Tray
  at: [-3, -1]
  layer: 8
  BoxCollider2D: {size: [1, 0.6], isTrigger: true}
  MWSocket: {socketTag: {name: Test\Tray}, GoToAnchorX: true, GoToAnchorY: true}
  MWCBakeryPlayParticleSystemOnReceive: {partInst: "./Sparkle#MWEInstantiateParticleSystem", stopDelay: 2}
  children: [{name: Sparkle, MWEInstantiateParticleSystem: {sprite: "emoji:✨"}}]
- name: Bow
  at: [-1.5, -1]
  layer: 8
  BoxCollider2D: {size: [0.5, 0.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBakeryGiftWrapper: {socket: "/Tray#MWSocket"}
  children:
    - name: Boxes
      MWClickSpawner: {poolTransform: ./Pool, generateInPointer: false, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
      children:
        - name: Pool
          children:
            - {name: giftBox 1, use: toys/draggable, with: {id: 710, picture: "emoji:🎁", size: [0.6, 0.6], tags: [{socketTag: {name: Test\Tray}}]}}
- name: Ground
  at: [0, -3.4]
  children:
    - {name: Bun, use: toys/draggable, at: [3, 0.4], with: {id: 720, picture: "emoji:🥯", size: [0.6, 0.6], tags: [{socketTag: {name: Test\Tray}}]}}
    - {name: Roll, use: toys/draggable, at: [5, 0.4], with: {id: 721, picture: "emoji:🥖", size: [0.6, 0.6], tags: [{socketTag: {name: Test\Tray}}]}}
)";

class SellingPropsTest : public LocationTest {
protected:
    // The pool manager is made and woken before the room, so it is already there when the room's
    // spawners come up. The five frames let the room settle before the first touch.
    SellingPropsTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
        Room(PropsRoom);
        Frames(5);
    }
    // This body runs before the base fixture's destructor, so the manager goes first. The static
    // pointer is cleared with it, or the next test would find a destroyed manager there.
    ~SellingPropsTest() override {
        Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }
    Core::MWPoolManager* pools = nullptr;
};

TEST_F(SellingPropsTest, ThePictureShowsItsNextPictureOncePerPulseAndASaveFindsItAtRest) {
    MWCBakeryMemories& picture = Component<MWCBakeryMemories>("Picture");
    // A second tap during the pulse changes nothing; then 2, 0, 1.
    Tap({-4, 2});
    // Were this tap counted, the picture would stand at 2 after the pulse and not at 1.
    Tap({-4, 2});
    ASSERT_TRUE(picture.Pulsing());
    // The hook is called in the middle of the pulse, when the scale is away from 1, and must put
    // it back at once: the check follows with no frame between.
    picture.CallSaveHook(Engine::SaveMoment::Saving);
    EXPECT_NEAR(picture.GetTransform().LocalScale().x, 1, 1e-4) << "a save holds no half-grown picture";
    RunFor(0.3f);
    EXPECT_EQ(picture.currInt, 1);
    // With three sprites the index wraps: from 1 to 2, then from 2 back to 0, then to 1. Each wait
    // of 0.3 seconds lets the pulse end, as a tap during it would be ignored.
    for (const int next : {2, 0, 1}) {
        Tap({-4, 2});
        RunFor(0.3f);
        EXPECT_EQ(picture.currInt, next);
    }
    EXPECT_NEAR(picture.GetTransform().LocalScale().x, 1, 1e-4);
}

TEST_F(SellingPropsTest, TheTillOpensOnTheThirdTapWithACoinAndATapShutsIt) {
    MWCBakeryCashRegister& till = Component<MWCBakeryCashRegister>("Till");
    Core::MWClickSpawner& coins = Component<Core::MWClickSpawner>("Coins");
    // The second round shows that shutting also resets the tap count, since three taps are needed
    // again. The pool starts with two coins and each opening takes one, so 1 - round leaves 1
    // after the first opening and 0 after the second.
    for (int round = 0; round < 2; ++round) {
        Tap({0, 2});
        Tap({0, 2});
        EXPECT_FALSE(till.isOpen);
        Tap({0, 2});
        EXPECT_TRUE(till.isOpen);
        EXPECT_EQ(coins.AvailItemsCount(), 1 - round);
        Tap({0, 2});
        EXPECT_FALSE(till.isOpen);
        EXPECT_EQ(coins.AvailItemsCount(), 1 - round) << "shutting gives nothing";
    }
}

TEST_F(SellingPropsTest, TheWheelTurnsWithItsHolderUprightAndStopsWhereItIs) {
    MWCBakeryCupcakeWheel& wheel = Component<MWCBakeryCupcakeWheel>("Wheel stand");
    Tap({4, 1.5f});
    RunFor(1);
    const float z = wheel.wheel->GetTransform().LocalEulerAngles().z;
    EXPECT_GT(std::abs(z), 1);
    // This is the holder's rotation in the world, not under the wheel. It stays near 0 only if the
    // holder is turned back by as much as the wheel has turned.
    EXPECT_NEAR(Named("Holder").GetTransform().Rotation().EulerAngles().z, 0, 0.1f);
    Tap({4, 1.5f});
    RunFor(1);
    EXPECT_FALSE(wheel.isOn);
    // The angle was read before the stopping tap, and the wheel may turn a little while that tap
    // is made, hence the two degrees allowed. A wheel still turning through the following second
    // would go beyond them.
    EXPECT_NEAR(wheel.wheel->GetTransform().LocalEulerAngles().z, z, 2);
}

TEST_F(SellingPropsTest, TheGiftTableWrapsWhatLiesOnItButNeverAGiftBoxAndNothingWithoutBoxes) {
    Carry(Thing("Bun").WorldPosition(), {-3, -1});
    ASSERT_TRUE(Thing("Bun").CurrentSocketParent());
    Tap({-1.5f, -1});
    // Wrapping puts the bun under the box, so it travels with it, and switches off its physics so
    // that it no longer moves by itself.
    EXPECT_TRUE(Named("Bun").GetTransform().IsChildOf(&Named("giftBox 1").GetTransform()));
    EXPECT_FALSE(Thing("Bun").Physics()->Simulated());
    // The box on the tray is not wrapped again; with no box left, the roll stays as it is.
    Carry(Thing("giftBox 1").WorldPosition(), {-3, -1});
    ASSERT_TRUE(Thing("giftBox 1").CurrentSocketParent());
    Tap({-1.5f, -1});
    EXPECT_TRUE(Thing("giftBox 1").CurrentSocketParent());
    // The box is carried off to free the tray for the roll. It was the only one in the pool, so
    // the next tap on the bow finds nothing to wrap with, and the roll must stay in the socket.
    Carry(Thing("giftBox 1").WorldPosition(), {2, -2.6f});
    Carry(Thing("Roll").WorldPosition(), {-3, -1});
    Tap({-1.5f, -1});
    EXPECT_TRUE(Thing("Roll").CurrentSocketParent());
}

TEST_F(SellingPropsTest, TheTraySparklesForItsDelay) {
    Extensions::MWEInstantiateParticleSystem& sparkle = Component<Extensions::MWEInstantiateParticleSystem>("Sparkle");
    // The roll carries the tray's tag and is let go at the tray's centre, so the socket takes it,
    // and that starts the sparkle.
    Carry(Thing("Roll").WorldPosition(), {-3, -1});
    EXPECT_TRUE(sparkle.isPlaying);
    RunFor(1.5f);
    EXPECT_FALSE(sparkle.isPlaying);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
