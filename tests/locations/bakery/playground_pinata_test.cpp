// The playground's pinatas: the hits and taps that burst the big one, the punch that keeps a swing from counting
// twice, how many candies a burst throws, the pinata that hangs again, and the little one's candies.
#include <gtest/gtest.h>

#include <string>

#include "core/pools/mw_pool_manager.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/bakery/playground/pinata.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The big pinata at the middle of the view with its hit zone, effects and a spawner of ten candies; twelve children
// in all, so that a burst may throw out up to ten. The bat lies on the floor to its left.
std::string PinataRoom(bool zoneOn) {
    std::string candies;
    for (int i = 0; i < 10; ++i)
        candies += "          - {name: Candy " + std::to_string(i) +
                   ", use: toys/draggable, with: {id: " + std::to_string(840 + i) +
                   ", picture: \"emoji:🍬\", size: [0.4, 0.4]}}\n";
    std::string extras;
    for (int i = 0; i < 6; ++i)
        extras += "    - {name: Ribbon " + std::to_string(i) + "}\n";
    return R"(
- name: Pinata
  at: [0, 1]
  MWCBakeryPinatav2: {pinataSockets: ./Zone, pinataClickable: ./Body, explosionInst: ./Burst, hitInst: ./Hit, tapInst: ./Tap, candySpawner: ./Candies, respawnTime: 5}
  children:
    - name: Body
      layer: 8
      Rigidbody2D: {angularDrag: 2, drag: 1}
      HingeJoint2D: {anchor: [0, 1.1]}
      BoxCollider2D: {size: [1.4, 1.4], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
    - name: Zone
      layer: 8
      BoxCollider2D: {size: [1.8, 1.8], isTrigger: true, enabled: )" +
           std::string(zoneOn ? "true" : "false") + R"(}
      MWSocket: {socketTag: {name: Bakery\Pinata}, maxAcceptedItems: 0}
    - {name: Hit, MWEInstantiateParticleSystem: {sprite: "emoji:✨"}}
    - {name: Tap, MWEInstantiateParticleSystem: {sprite: "emoji:⭐"}}
    - {name: Burst, MWEInstantiateParticleSystem: {sprite: "emoji:🎉"}}
    - name: Candies
      MWClickSpawner: {poolTransform: ./Pool}
      children:
        - name: Pool
          children:
)" + candies +
           extras +
           R"(- {name: Bat, use: toys/draggable, at: [-4, -3.4], with: {id: 850, picture: "emoji:🏏", tags: [{socketTag: {name: Bakery\Pinata}}]}}
)";
}

class PinataTest : public LocationTest {
protected:
    PinataTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
    }
    ~PinataTest() override {
        Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }
    void Build(bool zoneOn = true) { Room(PinataRoom(zoneOn)); }
    MWCBakeryPinatav2& Pinata() { return Component<MWCBakeryPinatav2>("Pinata"); }
    bool Hanging() { return Named("Body").ActiveSelf(); }
    // The bat carried across the zone from the left: every move over it is a hit while no punch runs.
    void HitWithBat() {
        Pinata().pinataSockets->OnDraggableDragOverMe.Raise(Ref<MWBehaviour>(Pinata().pinataSockets.Get()),
                                                            Ref<MWDraggableObject>(&Thing("Bat")), Vec2{-0.5f, 1});
    }
    int CandiesOut() { return 10 - Named("Pool").GetTransform().ChildCount(); }
    // Taps (t) and bat hits (d) a second apart: the pinata hangs before each and has burst after the last.
    void BurstsOnTheLastOf(std::string hits) {
        Build();
        for (std::size_t i = 0; i < hits.size(); ++i) {
            EXPECT_TRUE(Hanging()) << "before hit " << i;
            if (hits[i] == 't')
                Tap({0, 1});
            else
                HitWithBat();
            RunFor(1);
        }
        EXPECT_FALSE(Hanging());
        EXPECT_GT(CandiesOut(), 0);
        EXPECT_EQ(Pinata().destroyCount, 3);
        EXPECT_FALSE(Named("Zone").Get<Engine::BoxCollider2D>()->Enabled());
    }
    Core::MWPoolManager* pools = nullptr;
};

TEST_F(PinataTest, ThreeBatHitsBurstIt) {
    BurstsOnTheLastOf("ddd");
}

TEST_F(PinataTest, ThreeTapsLeaveItHangingAndTheFourthBurstsIt) {
    BurstsOnTheLastOf("tttt");
}

TEST_F(PinataTest, TwoTapsAndABatHitBurstIt) {
    BurstsOnTheLastOf("ttd");
}

TEST_F(PinataTest, ASwingStillPunchingCountsForNothing) {
    Build();
    HitWithBat();
    RunFor(0.5f);
    HitWithBat();
    HitWithBat();
    EXPECT_EQ(Pinata().destroyCount, 2);
    RunFor(0.5f);
    HitWithBat();
    EXPECT_EQ(Pinata().destroyCount, 1) << "the punch was over";
}

TEST_F(PinataTest, ABurstThrowsHalfOfTenCandiesAndItHangsAgainAfterItsTime) {
    Build();
    for (int i = 0; i < 3; ++i) {
        HitWithBat();
        RunFor(1);
    }
    EXPECT_EQ(CandiesOut(), 5) << "each candy thrown leaves the pool that the count is held against";
    RunFor(4.5f);
    EXPECT_TRUE(Hanging());
    EXPECT_TRUE(Named("Zone").Get<Engine::BoxCollider2D>()->Enabled());
}

TEST_F(PinataTest, APinataWhoseZoneStartsOffHangsAtOnceWithoutABurst) {
    Build(false);
    EXPECT_TRUE(Hanging());
    EXPECT_TRUE(Named("Zone").Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_FALSE(Component<Extensions::MWEInstantiateParticleSystem>("Burst").isPlaying);
}

// The little pinata drops one candy a tap; its burst drops one fewer than its count, hides it, and it hangs again
// after fifteen seconds.
TEST_F(PinataTest, TheLittlePinataDropsACandyATapAndBurstsWhenAsked) {
    Room(R"(
- name: Little pinata
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWCBakeryPinata: {pinata: ./Picture, pinataHolderTop: ./Hook, candyInstance: ./Candy, clickable: ./Picture}
  children:
    - {name: Hook}
    - {name: Picture, layer: 8, BoxCollider2D: {size: [1.1, 1.1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Candy, active: false, Rigidbody2D: {bodyType: Kinematic}, BoxCollider2D: {size: [0.3, 0.3]}}
)");
    auto candies = [&] { return Named("Little pinata").GetTransform().ChildCount() - 3; };
    Tap({0, 0});
    ASSERT_EQ(candies(), 1);
    Engine::SceneObject& candy = Named("Little pinata").GetTransform().Child(3)->Owner();
    EXPECT_TRUE(candy.ActiveSelf());
    EXPECT_NEAR(candy.GetTransform().LocalPosition().y, 1.805f, 0.2f);
    Component<MWCBakeryPinata>("Little pinata").spawnCandies();
    EXPECT_EQ(candies(), 5);
    EXPECT_FALSE(Named("Picture").ActiveSelf());
    EXPECT_FALSE(Named("Little pinata").Get<Engine::BoxCollider2D>()->Enabled());
    RunFor(15.1f);
    EXPECT_TRUE(Named("Picture").ActiveSelf());
    EXPECT_TRUE(Named("Hook").ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
