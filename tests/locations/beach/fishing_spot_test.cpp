// The fishing spot under real touches: a seated doll with a rod casts, waits and reels in a catch; a fish taken off
// the hook leaps out of the finger and the next cast begins; taking the rod or the doll away, a save, or the doll
// leaving the screen puts the rod back to rest, and nothing cast during a reset ever brings up a catch.
#include <gtest/gtest.h>

#include <string_view>

#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/beach/beach/fishing_spot.hpp"
#include "locations/beach/beach_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWECharacterController;

// A girl seated at the spot with a rod in her right hand; the wave waits hidden at the water line. The pool gives
// the catches in order.
constexpr const char* SpotRoom = R"(
- name: Spot
  use: beach/fishing_spot
  at: [-4, -2.4]
  with: {seat_id: 801, fish_id: 802, tropical_id: 803, puffer_id: 804, boot_id: 805}
  MWClickSpawner: {randomItem: false}
  MWCBeachFishingSpot: {wave: {_target: /Wave, _objectId: 806}}
  children:
    - name: Seat
      children:
        - name: Girl
          use: characters/girl
          children:
            - name: Sprites
              children:
                - name: Right hand
                  children: [{name: fishing_rod, use: beach/fishing_rod, with: {id: 807, hook_id: 808}}]
- {name: Wave, at: [0, -1], active: false, MWIdentifier: {ID: 806}}
- {name: Shelf, use: rooms/shelf, at: [4, -1], with: {size: [3, 0.3]}}
)";

class FishingSpotTest : public BeachTest {
protected:
    FishingSpotTest() {
        Room(SpotRoom);
        spot = &Component<MWCBeachFishingSpot>("Spot");
        RunFor(0.05f);
    }
    Engine::SceneObject& RodPart(std::string_view path) {
        return Named("fishing_rod").GetTransform().Find(path)->Owner();
    }
    Engine::Transform& HookAt() { return RodPart("Sprites/Line/Hook").GetTransform(); }
    float HookY() { return HookAt().LocalPosition().y; }
    float LineEnd() { return RodPart("Sprites/Line").Get<Engine::LineRenderer>()->GetPosition(1).y; }
    bool LineShown() { return RodPart("Sprites/Line").ActiveSelf(); }
    MWDraggableObject& Catch(const char* name) { return Thing(name); }
    // Reels in the first catch: 1.5 s down, 3 s waiting, 1.5 s up.
    void WaitForTheCatch() { RunFor(6.1f); }
    // Takes what hangs on the hook and carries it to the right, still held.
    void TakeOff(MWDraggableObject& item) {
        Press(item.WorldPosition());
        DragTo(item.WorldPosition() + Vec2{1.5f, 0.5f}, 4);
    }
    MWCBeachFishingSpot* spot = nullptr;
};

TEST_F(FishingSpotTest, ASeatedDollWithARodCastsWaitsAndReelsInACatchHangingBelowTheHook) {
    ASSERT_TRUE(spot->Rod());
    EXPECT_TRUE(LineShown());
    EXPECT_FLOAT_EQ(Thing("fishing_rod").GetTransform().LocalEulerAngles().z, 0) << "turned straight to fish";
    EXPECT_TRUE(Named("Wave").ActiveSelf());
    EXPECT_NEAR(Named("Wave").GetTransform().Position().x, HookAt().Position().x, 1e-3f)
        << "where the line meets the water";
    // Down by 5 in a second and a half (a few frames of it ran while the room started), the line following.
    float y = HookY();
    Frames(30);
    EXPECT_NEAR(y - HookY(), 5.f / 3, 0.01f) << "at an even speed";
    EXPECT_NEAR(LineEnd(), HookY(), 1e-3f);
    int frames = 0;
    while (!spot->Waiting() && frames < 120)
        Frames(1), ++frames;
    EXPECT_NEAR(HookY(), -5.3f, 1e-3f);
    EXPECT_NEAR(LineEnd(), -5.2f, 1e-3f) << "the line fixed just above the hook";
    RunFor(2.9f);
    EXPECT_FALSE(Catch("Fish").Owner().ActiveInHierarchy()) << "no bite before three seconds";
    RunFor(0.2f);
    ASSERT_TRUE(Catch("Fish").Owner().ActiveInHierarchy());
    y = HookY();
    Frames(30);
    EXPECT_NEAR(HookY() - y, 4.3f / 3, 0.01f) << "up to -1 in a second and a half";
    RunFor(1.1f);
    EXPECT_NEAR(HookY(), -1, 1e-3f);
    MWDraggableObject& fish = Catch("Fish");
    ASSERT_TRUE(spot->Hook()->Contains(fish));
    EXPECT_NEAR(fish.GetTransform().LocalEulerAngles().z, 270, 0.01f) << "turned head down";
    EXPECT_LT(fish.WorldPositionY(), HookAt().Position().y - 0.2f) << "hanging below the hook";
    EXPECT_NEAR(LineEnd(), -0.9f, 1e-3f);
}

TEST_F(FishingSpotTest, AFishTakenOffLeapsOutOfTheFingerAndTheNextCastBeginsAtOnce) {
    WaitForTheCatch();
    MWDraggableObject& fish = Catch("Fish");
    ASSERT_TRUE(spot->Hook()->Contains(fish));
    TakeOff(fish);
    EXPECT_LT(HookY(), -1.05f) << "casting again";
    EXPECT_FALSE(fish.Physics()->DraggableCollider()->Enabled()) << "it can no longer be picked up";
    EXPECT_FALSE(Held(fish));
    Ref<Engine::Rigidbody2D> body = fish.Physics()->Rigidbody2D();
    EXPECT_LT(body->Velocity().x, -2) << "flying to the left";
    const float y = fish.WorldPositionY();
    Frames(3);
    EXPECT_GT(fish.WorldPositionY(), y) << "and up";
    Release();
}

TEST_F(FishingSpotTest, AnyOtherCatchStaysInTheFinger) {
    // A pool that holds only the boot.
    for (const char* fish : {"Fish", "Tropical fish", "Puffer fish"})
        Named(fish).GetTransform().SetParent(&Named("Shelf").GetTransform(), false);
    WaitForTheCatch();
    MWDraggableObject& boot = Catch("Old boot");
    ASSERT_TRUE(spot->Hook() && spot->Hook()->Contains(boot));
    TakeOff(boot);
    Frames(2);
    EXPECT_TRUE(Held(boot));
    EXPECT_TRUE(boot.Physics()->DraggableCollider()->Enabled());
    EXPECT_LT(HookY(), -1.05f) << "casting again";
    Release();
}

TEST_F(FishingSpotTest, TakingTheRodWhileAFishHangsDropsItRestsTheRodAndNoCatchComesLater) {
    WaitForTheCatch();
    MWDraggableObject& fish = Catch("Fish");
    ASSERT_TRUE(spot->Hook()->Contains(fish));
    MWDraggableObject& rod = Thing("fishing_rod");
    const Engine::Transform& hook = HookAt();
    Press(rod.WorldPosition() + Vec2{0.3f, 0.3f});
    DragTo({4, 0});
    ASSERT_TRUE(Held(rod));
    EXPECT_FALSE(spot->Rod());
    EXPECT_FALSE(LineShown());
    EXPECT_NEAR(hook.LocalPosition().y, -0.3f, 1e-4f);
    EXPECT_NEAR(LineEnd(), -0.2f, 1e-4f);
    EXPECT_FALSE(Named("Wave").ActiveSelf());
    EXPECT_FALSE(spot->Hook());
    Release();
    // The cast that the fish's leave began is stopped: it never waits for a bite nor reels in another catch.
    RunFor(6.5f);
    EXPECT_FALSE(spot->Waiting());
    EXPECT_FALSE(Catch("Tropical fish").Owner().ActiveInHierarchy());
    EXPECT_NEAR(hook.LocalPosition().y, -0.3f, 1e-4f);
}

TEST_F(FishingSpotTest, TakingTheDollOffTheSeatTurnsHerRodToRest) {
    RunFor(0.5f);
    MWDraggableObject& girl = Thing("Girl");
    Press(girl.WorldPosition() + Vec2{0, 1.2f});
    DragTo({3, 1.5f});
    ASSERT_TRUE(Held(girl));
    EXPECT_FALSE(spot->Rod());
    EXPECT_NEAR(Thing("fishing_rod").GetTransform().LocalEulerAngles().z, 300, 0.01f) << "-60, its resting angle";
    EXPECT_FALSE(LineShown());
    EXPECT_NEAR(HookY(), -0.3f, 1e-4f);
    Release();
    RunFor(5);
    EXPECT_FALSE(Catch("Fish").Owner().ActiveInHierarchy());
}

TEST_F(FishingSpotTest, ASaveDuringTheWaitStopsTheCastAndRestsTheRod) {
    RunFor(2.5f);
    ASSERT_TRUE(spot->Waiting());
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(spot->Waiting());
    EXPECT_FALSE(spot->Rod());
    EXPECT_FALSE(LineShown());
    EXPECT_NEAR(HookY(), -0.3f, 1e-4f);
    RunFor(4);
    EXPECT_FALSE(Catch("Fish").Owner().ActiveInHierarchy());
}

// Reset as for a rod taken away, a fish on the hook would leap at the save: stored in mid-air, it would come back
// beyond a finger's reach and out of its pool.
TEST_F(FishingSpotTest, ASaveWithAFishOnTheHookSendsItBackToItsPool) {
    WaitForTheCatch();
    MWDraggableObject& fish = Catch("Fish");
    ASSERT_TRUE(spot->Hook()->Contains(fish));
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    RunFor(0.5f);
    EXPECT_FALSE(fish.Owner().ActiveInHierarchy());
    EXPECT_EQ(fish.GetTransform().Parent(), &Named("Spot/Pool").GetTransform());
    EXPECT_TRUE(fish.Physics()->DraggableCollider()->Enabled());
}

TEST_F(FishingSpotTest, LeavingTheScreenReturnsTheCatchAndComingBackCastsAgain) {
    WaitForTheCatch();
    MWDraggableObject& fish = Catch("Fish");
    ASSERT_TRUE(spot->Hook()->Contains(fish));
    auto& girl = Component<MWECharacterController>("Girl");
    girl.OnBecameInvisible.Raise(Ref<Core::MWBehaviour>(&girl));
    RunFor(1);
    EXPECT_FALSE(fish.Owner().ActiveInHierarchy()) << "back in its pool";
    EXPECT_EQ(fish.GetTransform().Parent(), &Named("Spot/Pool").GetTransform());
    EXPECT_FALSE(spot->Rod());
    EXPECT_FALSE(LineShown());
    girl.OnBecameVisible.Raise(Ref<Core::MWBehaviour>(&girl));
    EXPECT_TRUE(spot->Rod());
    RunFor(1.6f);
    EXPECT_NEAR(HookY(), -5.3f, 1e-3f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
